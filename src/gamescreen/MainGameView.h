// The play screen, the hub of a level: builds the level and parks the HUD, starts play, follows
// the tower down, ends the level in a win or a fail, revives, and leaves to the menu. Its other
// concerns live in their own sources: aiming and shooting (MainGameView_shooting.cpp), boosters
// (MainGameView_boosters.cpp), counters and score (MainGameView_counters.cpp).
//
// The scene owns every object the fields refer to; the screen owns the tower, the balls and the
// effects under its holders and destroys them at each build and when leaving to the menu.
#pragma once

#include "gamescreen/AimPreview.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "playfield/PlayfieldScreen.h"
#include "rules/AppConst.h"

#include <glm/vec3.hpp>

#include <array>
#include <deque>
#include <string>

namespace platform {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

class BallView;
class FailScreen;
class LoadingView;
class MenuScreen;
class RectGuidanceController;
class ScoreTxtView;
class TrapGroupView;
class WinScreen;

class MainGameView : public platform::Component, public PlayfieldScreen {
public:
    static void Register(platform::ComponentRegistry& registry);

    static constexpr int kColours = AppConst::kColourCount;
    static constexpr const char* kBallPath = "Prefab/Ball/bullet_01";
    static constexpr float kHudIn = 0.5f;           // HUD slide and first ball, after play starts
    static constexpr float kOutOfBallsWait = 3.0f;  // countdown before the fail screen
    static constexpr int kReviveBalls = 5;
    static constexpr float kCameraStartY = 1.5f;  // the camera's target height at level start
    static constexpr float kWinBlastAt = 0.5f;
    static constexpr float kWinScreenAt = 2.0f;
    static constexpr float kWinOrbit = 20.0f;  // seconds per turn of the win orbit
    static constexpr float kWinBlastRadius = 100.0f;
    static constexpr float kWinBlastForce = 4500.0f;
    static constexpr float kDragThreshold = 20.0f;  // pixels sideways before a touch turns
    static constexpr float kPixelsPerTurn = 720.0f;
    static constexpr float kBallLoad = 0.3f;
    static constexpr float kBallSwap = 0.5f;
    static constexpr float kColourBallPeriod = 5.0f;
    static constexpr float kAdPollFirst = 1.0f;
    static constexpr float kAdPollPeriod = 6.0f;
    static constexpr float kScoreStagger = 0.05f;
    static constexpr float kBurstEnd = 1.0f;

    // Lifecycle.
    // Resets the screen and builds the level's tower; the screen may be inactive behind the menu.
    void initGameView();
    // Starts play: the HUD slides in and the first ball comes 0.5 s later. Both arguments are
    // not used.
    void startGameView(int mod, int lv);
    // Creates the tower for the level being played.
    void doAdd();
    void addTrapGroup(const std::string& ind, bool isDelay);
    // Destroys every child of tran at the end of the frame.
    void removeAllChild(platform::Transform* tran);
    // After a cleared floor: the camera goes one floor lower, and the loaded colour's animals on
    // the newly started floor move.
    void downCamera() override;
    // Ends the level once; a win raises and saves the level reached before anything shows.
    void endGameView(bool isWin);
    // 3 s after the balls ran out: fails the level unless a revive or a win came first.
    void gameFail();
    // The revive: 5 more balls, play carries on.
    void saveGame();
    // Back to the menu (the menu may show an interstitial); only while a level is played.
    void clickBack();
    // Back to the menu without an interstitial, also from an ended level.
    void clickBackNoAd();
    platform::GameObject* getBallObj() const;
    std::string getBallId() const { return kBallPath; }
    void startAni(const std::array<int, kColours>& inds) { (void)inds; }

    // Aiming and shooting.
    void onTouchEnter();
    void onTouchMove();
    void onTouchClick();
    void onTouchExit();
    // Fires the loaded ball towards the pointer and loads the next one.
    void clickShot() override;
    // Loads the next ball and prepares a new next ball; out of balls, starts the countdown.
    void addBall();
    // Swaps the loaded and the next ball; costs nothing.
    void changeBall();

    // Boosters.
    // Refreshes both booster buttons: owned counts, or an ad mark when an ad is available.
    void setBtnTp(bool adCatch);
    // Asks the ad bridge whether a rewarded ad is available; readyAd is its answer.
    void IsAdCatch();
    void readyAd();
    // The bomb: spends one owned, or one rewarded ad, and makes the loaded ball a bomb ball.
    void clickConTool();
    // The colour ball: spends one owned, or one rewarded ad; for 5 s every ball breaks what it
    // hits and costs no ball.
    void clickColorTool();
    void ReEndStop();
    // A bomb ball's contact in the test layout releases the whole tower.
    void setTest() override;

    // Counters and score.
    // The tower reports the cells per colour index it was built with; every present colour gets
    // the level's target. num and trapNum are not used.
    void setFloors(int num, int trapNum, const std::array<int, kColours>& anims) override;
    // Lays out the panels of the num present colours.
    void initAni(int num);
    // One freed animal of colour ind; the colour leaves the pool when its target is reached, and
    // the level is won when every colour has reached its target.
    void breakTrap(int ind) override;
    // breakTrap for a cell the catch volume caught, counted in m_caughtNum while the level runs.
    void catchTrap(int ind) override;
    // One point. The points of a burst (many in one frame) come one after another, 0.05 s apart;
    // tp is not used.
    void addScore(int tp) override;
    // Where the next point's cell broke: its "+1" rises there.
    void scoreAt(const glm::vec3& world) override;
    // A chain of kPraiseFrom cells or more: the next praise word of the tips rises at its start.
    void chainBroken(int cells, const glm::vec3& world) override;
    // Shows one point with its "+1" pop-up.
    void addTxtS();
    // Ends a score burst.
    void addEnd();

    // What the play field reads.
    platform::Transform* effectHolder() const override;
    float cameraHeading() const override;
    bool isEnd() const override { return m_isEnd; }
    int ballInd() const override { return m_ballInd; }

    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<platform::Transform> m_ballBg;     // the loaded and the next ball
    platform::Ref<platform::Transform> m_ballRunBg;  // fired balls
    platform::Ref<platform::Transform> m_trapBg;     // the tower
    platform::Ref<platform::Transform> m_cameraBg;   // camera rig
    platform::Ref<platform::Transform> m_effBg;      // effects of cells and balls
    platform::Ref<platform::Transform> m_lvBg;       // level label panel
    platform::Ref<FailScreen> m_FailView;
    platform::Ref<platform::Transform> m_sizePos1, m_sizePos2;  // corners of the aiming area
    platform::Ref<WinScreen> m_WinView;
    platform::Ref<platform::GameObject> m_touchTipsL, m_touchTipsR;  // drag hints
    // The spotlight over the touch area while the drag hints show.
    platform::Ref<RectGuidanceController> m_touchGuide;
    bool m_isEnd = false;  // the level has ended (won, or failed and not revived)
    platform::Ref<platform::GameObject> m_ballNow;   // the loaded ball
    platform::Ref<platform::GameObject> m_ballNext;  // the next ball
    int m_ballInd = 0;                               // colour index of the loaded ball
    int m_ballNextInd = 0;                           // colour index of the next ball
    platform::Ref<platform::Transform> m_Camera;     // the game camera, a child of the rig
    platform::Ref<platform::Image> m_rEndImg;        // colour-ball timer ring
    platform::Ref<platform::Text> m_rEndTImeTxt;     // and its seconds
    platform::Ref<platform::GameObject> m_timeBg;    // out-of-balls countdown panel
    platform::Ref<platform::Image> m_timeSp;         // and its fill
    bool m_isStartGame = false;                      // play has started (the first ball is loaded)
    bool m_isChange = false;                         // a ball swap or load animation is running
    platform::Ref<platform::Text> m_nowLvTxt;
    platform::Ref<platform::Text> m_ballNumTxt;
    platform::Ref<platform::Image> m_ballChangeSp;  // the swap control
    bool m_isConShoot = false;                      // colour-ball mode is on
    bool m_isBumpShoot = false;                     // a bomb was used; nothing reads it
    // Booster buttons: index 0 the bomb, 1 the colour ball (the scene's m_btnTool1, m_btnTool2).
    std::array<platform::Ref<platform::Button>, 2> m_btnTool;
    std::array<platform::Ref<platform::Image>, 2> m_adLogo;
    std::array<platform::Ref<platform::Image>, 2> m_toolNumbg;
    std::array<platform::Ref<platform::Text>, 2> m_toolNumtxt;
    // Counter panels per colour index (the scene's m_animabg1 ... m_animabg6 and so on).
    std::array<platform::Ref<platform::Transform>, kColours> m_animabg;
    std::array<platform::Ref<platform::Transform>, kColours> m_animafg;  // target reached marks
    std::array<platform::Ref<platform::Text>, kColours> m_animaNum;
    std::array<platform::Sequence, kColours> m_animaNumSequence;  // last pulse of each counter
    platform::Sequence m_cameraEff1;                              // the win camera move
    platform::Sequence m_cameraEff2;                              // the endless win orbit
    std::array<int, kColours> m_aniNum{};                         // animals freed per colour index
    int m_caughtNum = 0;                      // of them, freed by the catch volume
    std::array<int, kColours> m_aniNumMax{};  // target per colour index, 0 for an absent colour
    platform::Ref<TrapGroupView> m_TrapGroupView;  // the current tower
    platform::Ref<platform::Transform> m_backBtn;
    float m_backPosY = -60;  // shown heights of the HUD parts
    float m_lvPosY = -65;
    float m_leftBtnPosY = 200;
    float m_rightBtnPosY = 200;
    float m_moveY = kCameraStartY;    // the camera's target height
    float m_movePY = 0.85f;           // nothing reads it
    std::string m_trapAddStr = "a1";  // nothing reads it
    glm::vec3 m_touchSPos{0.0f};      // pointer at touch start, pixels
    float m_rotaVal = 0;              // rig's turn at touch start, degrees
    bool m_isMove = false;            // the current touch has become a drag
    // The finger is down and has not dragged: the aim mark and the outline follow it.
    bool m_isAiming = false;
    AimPreview m_aimPreview;
    int m_scoreVal = 0;           // score, counted across levels
    platform::Sequence m_txtSeq;  // last pulse of the score text
    platform::Ref<platform::Text> m_missscoreTxt;
    // Linked by the scene; the "+1" pop-ups rise over their cells instead, clear of the score.
    platform::Ref<platform::Transform> m_missscoreTxtBg;
    bool m_isAddTxt = false;  // a score burst is running
    float m_AddTxtTimes = 0;  // delay of the next staggered score, seconds

    // Scene links to the screens around this one; null when the scene has none.
    platform::Ref<MenuScreen> m_MainMenuView;
    platform::Ref<LoadingView> m_LoadingView;  // the white fade back to the menu

protected:
    // Once before the first frame: the aiming markers move under this node, keeping their place.
    void Start() override;
    // Each time the screen shows: buttons refreshed, the ad poll running.
    void OnEnable() override;
    void OnDisable() override;
    // Every frame: the aim preview, the colour-ball timer text, then the Back key.
    void Update() override;

private:
    // Puts the camera where a level starts.
    void resetCamera(bool testLayout);
    // The out-of-balls countdown.
    void outOfBalls();
    // The win: camera pull-back, blast, win screen, orbit.
    void playWin();
    void winBlast();
    void showBoosters(bool shown);
    void showBallHud(bool shown);
    // Both back operations once their guard passed.
    void leaveToMenu(bool isAd);
    // The world push a shot from the pointer gives the loaded ball.
    glm::vec3 shotPush() const;
    void showAim();
    void stopAiming();
    // A new ball under the holder at a local position, growing from scale 0.1.
    platform::GameObject* makeBall(int colour, const glm::vec3& position, float scale);
    // Spends a booster or a rewarded ad for it, then runs use; nothing without a loaded ball.
    void useBooster(int kind, const char* freeEvent, const char* adEvent,
                    void (MainGameView::*use)());
    void useBomb();
    void useColourBall();
    void scheduleBurstEnd(double delay);
    // Where a pop-up for a world place starts, in the HUD's units: over it, kept below the
    // counters and on the screen.
    glm::vec3 popUpPlace(const glm::vec3& world) const;
    // A "Prefab/scoreEff" pop-up at a HUD place, above the rest of the HUD.
    ScoreTxtView* spawnPopUp(const glm::vec3& at);
    // The score becomes the best score if it beats it, saved at once.
    void keepBestScore();

    bool m_isBurstEndPending = false;     // an addEnd is scheduled
    int m_pointsDue = 0;                  // staggered points scheduled and not shown yet
    std::deque<glm::vec3> m_scorePlaces;  // where the points still to show were scored (world)
    std::size_t m_praiseNext = 0;         // the tip the next praise shows
    bool m_isBestDue = false;             // a won level's best waits for the points still due
    double m_burstEndDue = 0.0;           // when it is to run, scaled time
};

// The ball component of a ball object, or null.
BallView* BallOf(platform::GameObject* ball);
