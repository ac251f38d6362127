// The play screen: the hub of a level. Holds the level's screen state, resets it for a new level,
// counts the freed animals against the level's targets and the score, and follows the tower down.
#pragma once

#include "platform/Component.h"
#include "playfield/PlayfieldScreen.h"

#include <array>

namespace platform {
class Transform;
}

class TrapGroupView;

class MainGameView : public platform::Component, public PlayfieldScreen {
public:
    static constexpr float kScoreStagger = 0.05f;
    static constexpr float kBurstEnd = 1.0f;

    // Resets the screen's state for a new level; the first time ever it also marks the drag hints
    // as shown and saves the record.
    void initGameView();

    // Ends the level once: a win raises and saves the level reached and the best score.
    void endGameView(bool isWin);

    // The tower reports the cells per colour index it was built with; every present colour gets
    // the level's target. num and trapNum are not used.
    void setFloors(int num, int trapNum, const std::array<int, 6>& anims) override;
    // One freed animal of colour ind; the colour leaves the pool when its target is reached, and
    // the level is won when every colour has reached its target.
    void breakTrap(int ind) override;
    // One point. The points of a burst (many in one frame) come one after another, 0.05 s apart;
    // tp is not used.
    void addScore(int tp) override;
    // Shows one point.
    void addTxtS();
    // Ends a score burst.
    void addEnd();

    // After a cleared floor: the camera goes one floor lower, and the loaded colour's animals on
    // the newly started floor move.
    void downCamera() override;
    // A bomb ball's contact in the test layout releases the whole tower.
    void setTest() override;

    platform::Transform* effectHolder() const override;
    float cameraHeading() const override;
    bool isEnd() const override { return m_isEnd; }
    int ballInd() const override { return m_ballInd; }

    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<platform::Transform> m_cameraBg;  // camera rig
    platform::Ref<platform::Transform> m_effBg;     // holder of the play field's effects
    platform::Ref<platform::Transform> m_Camera;    // the game camera, a child of the rig
    bool m_isEnd = false;              // the level has ended (won, or failed and not revived)
    int m_ballInd = 0;                 // colour index of the loaded ball
    int m_ballNextInd = 0;             // colour index of the next ball
    bool m_isStartGame = false;        // play has started (the first ball is loaded)
    bool m_isChange = false;           // a ball swap or load animation is running
    std::array<int, 6> m_aniNum{};     // animals freed per colour index
    std::array<int, 6> m_aniNumMax{};  // target per colour index, 0 for an absent colour
    platform::Ref<TrapGroupView> m_TrapGroupView;  // the current tower
    float m_moveY = 1.5f;                          // the camera's target height
    int m_scoreVal = 0;                            // score, counted across levels
    bool m_isAddTxt = false;                       // a score burst is running
    float m_AddTxtTimes = 0;                       // delay of the next staggered score, seconds

private:
    void scheduleBurstEnd(double delay);

    bool m_isBurstEndPending = false;  // an addEnd is scheduled
    double m_burstEndDue = 0.0;        // when it is to run, scaled time
};
