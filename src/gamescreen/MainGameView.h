// The play screen: the hub of a level. Holds the level's screen state and resets it for a new
// level.
#pragma once

#include <array>

class MainGameView {
public:
    // Resets the screen's state for a new level; the first time ever it also marks the drag hints
    // as shown and saves the record.
    void initGameView();

    int m_ballInd = 0;                 // colour index of the loaded ball
    int m_ballNextInd = 0;             // colour index of the next ball
    bool m_isStartGame = false;        // play has started (the first ball is loaded)
    bool m_isChange = false;           // a ball swap or load animation is running
    std::array<int, 6> m_aniNum{};     // animals freed per colour index
    std::array<int, 6> m_aniNumMax{};  // target per colour index, 0 for an absent colour
    bool m_isAddTxt = false;           // a score burst is running
    float m_AddTxtTimes = 0;           // delay of the next staggered score, seconds
};
