// The play screen: the hub of a level. Holds the level's screen state, resets it for a new level,
// and counts the freed animals against the level's targets.
#pragma once

#include <array>

class MainGameView {
public:
    // Resets the screen's state for a new level; the first time ever it also marks the drag hints
    // as shown and saves the record.
    void initGameView();

    // Ends the level once: a win raises and saves the level reached and the best score.
    void endGameView(bool isWin);

    // The tower reports the cells per colour index it was built with; every present colour gets
    // the level's target. num and trapNum are not used.
    void setFloors(int num, int trapNum, const std::array<int, 6>& anims);
    // One freed animal of colour ind; the colour leaves the pool when its target is reached, and
    // the level is won when every colour has reached its target.
    void breakTrap(int ind);

    bool m_isEnd = false;              // the level has ended (won, or failed and not revived)
    int m_ballInd = 0;                 // colour index of the loaded ball
    int m_ballNextInd = 0;             // colour index of the next ball
    bool m_isStartGame = false;        // play has started (the first ball is loaded)
    bool m_isChange = false;           // a ball swap or load animation is running
    std::array<int, 6> m_aniNum{};     // animals freed per colour index
    std::array<int, 6> m_aniNumMax{};  // target per colour index, 0 for an absent colour
    int m_scoreVal = 0;                // score, counted across levels
    bool m_isAddTxt = false;           // a score burst is running
    float m_AddTxtTimes = 0;           // delay of the next staggered score, seconds
};
