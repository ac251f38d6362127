/*
 * Checks how a game screen keeps count: the target of each colour, the animals freed by breaks and
 * catches, the points paid out one at a time, and the level and best score kept after a win.
 * setFloors() sets the targets, breakTrap() and catchTrap() count towards them, and the one that
 * fills the last open target ends the level. Points take a separate path through addScore(), which
 * spreads a burst over time, so those tests tick a FrameLoop themselves. The tests work on the
 * user record held by GameManager, so what one round writes there can carry into the next.
 */
#include "rules/RulesFixture.h"

#include "gamescreen/MainGameView.h"
#include "platform/Log.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/tween/TweenPhase.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

using Counters = RulesFixture;

TEST_F(Counters, EveryPresentColourGetsTheLevelsTarget) {
    // `anims` gives the number of animals of each colour in the tower, and `targets` the count
    // each colour then has to reach. How many animals there are makes no difference, only whether
    // there are any.
    struct Case {
        int level;
        bool testLayout;
        std::array<int, 6> anims;
        std::array<int, 6> targets;
    };
    // The target is 60 at levels 1 and 16, 105 at level 50 and 110 at level 51. The test layout
    // asks for 30 at level 50, but at level 51 it gets the normal 110.
    const Case cases[] = {
        {1, false, {0, 7, 0, 0, 1, 0}, {0, 60, 0, 0, 60, 0}},  // one cell is enough
        {16, false, {3, 3, 3, 3, 0, 0}, {60, 60, 60, 60, 0, 0}},
        {50, false, {1, 1, 0, 1, 0, 1}, {105, 105, 0, 105, 0, 105}},
        {51, false, {1, 1, 0, 1, 0, 1}, {110, 110, 0, 110, 0, 110}},
        {51, false, {1, 1, 1, 1, 1, 1}, {110, 110, 110, 110, 110, 0}},  // only five target fields
        {50, true, {1, 1, 1, 1, 1, 1}, {30, 30, 30, 30, 30, 30}},
        {51, true, {1, 1, 0, 0, 0, 0}, {110, 110, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " test " << c.testLayout);
        GameManager::Instance().m_UserInfo->m_missInd = c.level;
        AppConst::m_isTest = c.testLayout;
        // This screen has no scene and no panels, so setFloors() also has to work with its panel
        // fields unset.
        MainGameView screen;
        screen.setFloors(0, 0, c.anims);
        AppConst::m_isTest = false;
        EXPECT_EQ(screen.m_aniNumMax, c.targets);
    }
}

// A game screen with its six counter panels, as the scene has them.
struct CounterPanels : Counters {
    // Belongs to the scene made in SetUp(), so it is valid only as long as that scene is the
    // active one.
    MainGameView* screen = nullptr;

    void SetUp() override {
        Counters::SetUp();
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Counters"));
        auto& scene = *platform::SceneLoading::Active();
        screen = &scene.CreateObject({.name = "screen"}).AddComponent<MainGameView>();
        for (int i = 0; i < 6; ++i) {
            auto& panel = scene.CreateObject({.name = "panel", .parent = &screen->GetTransform()});
            screen->m_animabg[i] = &panel.GetTransform();
            // The mark starts inactive, so finding it active later means that the counter switched
            // it on.
            screen->m_animafg[i] =
                &scene
                     .CreateObject(
                         {.name = "mark", .active = false, .parent = &panel.GetTransform()})
                     .GetTransform();
            screen->m_animaNum[i] =
                &scene.CreateObject({.name = "text", .parent = &panel.GetTransform()})
                     .AddComponent<platform::Text>();
        }
        GameManager::Instance().m_UserInfo->m_missInd = 1;
    }
    // Lists the panels in the order of their colours, not sorted by x, so comparing the result
    // also checks that the row runs from the lowest colour to the highest.
    std::vector<float> ShownPanelsX() const {
        std::vector<float> xs;
        for (auto& panel : screen->m_animabg)
            if (panel->GetGameObject().ActiveSelf()) xs.push_back(panel->LocalPosition().x);
        return xs;
    }
};

TEST_F(CounterPanels, ThePanelsOfThePresentColoursStandCentredInARow) {
    struct Case {
        std::array<int, 6> anims;
        std::vector<float> xs;
    };
    // Panels stand 130 apart around 0, so panel k of n is at (k - (n - 1) / 2) * 130. With four,
    // the first is at -1.5 * 130 = -195 and the last at 195.
    for (const Case& c : {Case{{0, 0, 0, 0, 0, 4}, {0}}, Case{{0, 5, 0, 0, 5, 0}, {-65, 65}},
                          Case{{1, 0, 1, 1, 0, 0}, {-130, 0, 130}},
                          Case{{1, 1, 0, 1, 1, 0}, {-195, -65, 65, 195}}}) {
        SCOPED_TRACE(c.xs.size());
        // One screen serves all the cases, so the targets of the case before are cleared first.
        screen->m_aniNumMax.fill(0);
        screen->setFloors(0, 0, c.anims);
        EXPECT_EQ(ShownPanelsX(), c.xs);
        for (int i = 0; i < 6; ++i) {
            if (c.anims[i] > 0) {
                EXPECT_EQ(screen->m_animabg[i]->LocalPosition().y, -120);
                EXPECT_EQ(screen->m_animaNum[i]->m_text, "0/60");
            }
            EXPECT_FALSE(screen->m_animafg[i]->GetGameObject().ActiveSelf());
        }
    }
}

TEST_F(CounterPanels, ACounterCountsToItsTargetThenLetsTheColourGoAndWinsWithTheLast) {
    platform::FrameLoop loop;
    // The pulse and the growing mark are tweens, and they move only when the loop's Tick() runs
    // this phase.
    loop.Hooks().tweens = platform::RunTweenPhase;
    auto& game = GameManager::Instance();
    // The pool of colours is filled by hand to match the two colours present below, so that a
    // colour leaving it can be seen.
    game.m_colorData = {1, 4};
    screen->setFloors(0, 0, {0, 3, 0, 0, 3, 0});

    screen->breakTrap(3);  // absent: counted, nothing shown, no pool change
    EXPECT_EQ(screen->m_aniNum[3], 1);
    EXPECT_EQ(screen->m_animaNum[3]->m_text, "");
    // One short of the target, so the pool and the mark must be as before. The 59 breaks come
    // without a tick between them, and their pulses must not add up: the peak below is still 1.3.
    for (int i = 0; i < 59; ++i)
        screen->breakTrap(1);
    EXPECT_EQ(screen->m_animaNum[1]->m_text, "59/60");
    EXPECT_EQ(game.m_colorData, (std::vector<int>{1, 4}));
    EXPECT_FALSE(screen->m_animafg[1]->GetGameObject().ActiveSelf());
    // The pulse: up to 1.3 in 0.1 s and back in another 0.1 s.
    loop.Tick(0.1f);
    EXPECT_NEAR(screen->m_animaNum[1]->GetTransform().LocalScale().x, 1.3f, 1e-4);
    loop.Tick(0.05f);
    EXPECT_GT(screen->m_animaNum[1]->GetTransform().LocalScale().x, 1.01f);
    loop.Tick(0.05f);
    EXPECT_EQ(screen->m_animaNum[1]->GetTransform().LocalScale(), glm::vec3(1));

    // The 60th break does three things at once: the text reaches 60/60, colour 1 leaves the pool,
    // and the mark is switched on at scale 0, to grow to full size within the 0.5 s ticked below.
    screen->breakTrap(1);
    EXPECT_EQ(screen->m_animaNum[1]->m_text, "60/60");
    EXPECT_EQ(game.m_colorData, std::vector<int>{4});
    EXPECT_TRUE(screen->m_animafg[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->m_animafg[1]->LocalScale(), glm::vec3(0));
    for (int i = 0; i < 5; ++i)
        loop.Tick(0.1f);
    EXPECT_EQ(screen->m_animafg[1]->LocalScale(), glm::vec3(1));
    EXPECT_FALSE(screen->m_isEnd);

    game.m_colorData.push_back(1);  // the colour came back to the pool somehow
    screen->breakTrap(1);           // the 61st shows nothing and removes nothing
    EXPECT_EQ(screen->m_animaNum[1]->m_text, "60/60");
    EXPECT_EQ(game.m_colorData, (std::vector<int>{4, 1}));
    // Colour 1 is full and colour 4 is at 59 after this, so the level must still be open. The next
    // break fills the last target, moves the record from level 1 to 2 and saves it.
    for (int i = 0; i < 59; ++i)
        screen->breakTrap(4);
    EXPECT_FALSE(screen->m_isEnd);
    screen->breakTrap(4);
    EXPECT_TRUE(screen->m_isEnd);
    EXPECT_EQ(game.m_UserInfo->m_missInd, 2);
    EXPECT_TRUE(Prefs().HasKey("SaveData"));

    screen->breakTrap(4);  // after the end nothing is counted
    EXPECT_EQ(screen->m_aniNum[4], 60);
}

TEST_F(CounterPanels, ACatchFreesItsAnimalWithoutAPointAndIsCountedApartUntilTheEnd) {
    auto& game = GameManager::Instance();
    game.m_colorData = {1, 4};
    screen->setFloors(0, 0, {0, 3, 0, 0, 3, 0});
    // A catch and a break move the same counter, hence 2/60, but only the catch shows in
    // m_caughtNum.
    screen->catchTrap(1);
    screen->breakTrap(1);
    EXPECT_EQ(screen->m_animaNum[1]->m_text, "2/60");
    EXPECT_EQ(screen->m_caughtNum, 1);
    screen->catchTrap(6);  // not a colour: nothing counted
    EXPECT_EQ(screen->m_caughtNum, 1);
    screen->catchTrap(0);  // the first colour, though none of this level's
    EXPECT_EQ(screen->m_caughtNum, 2);
    // Colour 1 stands at 2, so 58 more fill it and leave colour 4 as the one open target.
    for (int i = 0; i < 58; ++i)
        screen->breakTrap(1);
    for (int i = 0; i < 60; ++i)
        screen->catchTrap(4);
    EXPECT_TRUE(screen->m_isEnd) << "the catch that reaches the last target wins";
    // The 2 catches from before plus 60 of colour 4.
    EXPECT_EQ(screen->m_caughtNum, 62);
    screen->catchTrap(4);
    EXPECT_EQ(screen->m_caughtNum, 62) << "after the end nothing is counted";
    // Neither breakTrap() nor catchTrap() gives points by itself.
    EXPECT_EQ(screen->m_scoreVal, 0);
}

TEST_F(Counters, AColourIndexOutsideTheSixIsRefusedWithAWarning) {
    MainGameView screen;
    // With a target of 1 for each colour, a single break counted by mistake would already fill
    // one.
    screen.m_aniNumMax.fill(1);
    for (int ind : {-1, 6}) {
        platform::LogCapture log;
        screen.breakTrap(ind);
        EXPECT_TRUE(log.Contains(
            platform::LogLevel::Warning,
            "breakTrap: colour index " + std::to_string(ind) + " is not one of the six colours"));
        EXPECT_EQ(screen.m_aniNum, (std::array<int, 6>{}));
        EXPECT_FALSE(screen.m_isEnd);
    }
}

TEST_F(Counters, AWinRaisesTheBestScoreOnlyWhenBeaten) {
    auto& user = *GameManager::Instance().m_UserInfo;
    user.m_hightSrc = 40;
    struct Case {
        int score;
        int best;
    };
    // The order matters, as the rounds share one record: a best of 40 survives 39 and 40, and 41
    // replaces it.
    for (Case c : {Case{39, 40}, Case{40, 40}, Case{41, 41}}) {
        SCOPED_TRACE(c.score);
        MainGameView screen;
        screen.m_scoreVal = c.score;
        screen.endGameView(true);
        // The second call must change nothing. Three wins take the level from 1 to 4, where
        // counting both calls would give 7.
        screen.endGameView(true);
        EXPECT_EQ(user.m_hightSrc, c.best);
    }
    EXPECT_EQ(user.m_missInd, 4) << "one level per won level";
}

TEST_F(Counters, APointBurstIsStaggeredAndEndsOneSecondAfterItsLastPoint) {
    // Clears away any scene and scheduled calls left over, so that nothing but this burst changes
    // the score.
    platform::SceneLoading::Reset();
    platform::Scheduler::Instance().Clear();
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Scores"));
    platform::FrameLoop loop;
    auto& screen = platform::SceneLoading::Active()->CreateObject({}).AddComponent<MainGameView>();
    auto frame = [&] { loop.Tick(0.01f); };

    for (int i = 0; i < 10; ++i)
        screen.addScore(1);
    EXPECT_EQ(screen.m_scoreVal, 1);
    // Entry f is the score after f + 1 frames: seen[4] is read at 0.05 s and must be 2, and
    // seen[44] at 0.45 s must be 10.
    std::vector<int> seen;
    for (int f = 0; f < 50; ++f) {
        frame();
        seen.push_back(screen.m_scoreVal);
    }
    // 0.05 s apart: one more point every fifth frame of 0.01 s.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(seen[5 * k - 1], 1 + k) << k;
    // At 0.5 s the ten points are in, but the burst stays open, so a point added now would still
    // be staggered.
    EXPECT_TRUE(screen.m_isAddTxt);

    for (int f = 0; f < 30; ++f)
        frame();
    screen.addScore(1);  // still in the burst: staggered
    EXPECT_EQ(screen.m_scoreVal, 10);
    // The eleventh addScore() came at 0.80 s, so the burst should close at about 1.80 s. It is
    // still open after these 99 frames, at 1.79 s, and closed three frames later, at 1.82 s.
    for (int f = 0; f < 99; ++f)
        frame();
    EXPECT_TRUE(screen.m_isAddTxt) << "1 s after the last point, not after the first";
    for (int f = 0; f < 3; ++f)
        frame();
    EXPECT_FALSE(screen.m_isAddTxt);
    // The stagger starts again from nothing, which is why the next point counts at once.
    EXPECT_EQ(screen.m_AddTxtTimes, 0.0f);
    EXPECT_EQ(screen.m_scoreVal, 11);

    screen.addScore(1);  // a new burst: at once
    EXPECT_EQ(screen.m_scoreVal, 12);
    platform::SceneLoading::Reset();
    platform::Scheduler::Instance().Clear();
}

TEST_F(Counters, EachPointsPulseEndsThePulseBeforeIt) {
    platform::SceneLoading::Reset();
    platform::Scheduler::Instance().Clear();
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Pulses"));
    platform::FrameLoop loop;
    loop.Hooks().tweens = platform::RunTweenPhase;
    platform::Scene& scene = *platform::SceneLoading::Active();
    auto& screen = scene.CreateObject({}).AddComponent<MainGameView>();
    auto& score = scene.CreateObject({}).AddComponent<platform::Text>();
    screen.m_missscoreTxt = &score;
    auto& tweens = platform::Tweens::Main();
    // A pulse lasts longer than the 0.05 s between points, so if the old ones were left running,
    // the number of active tweens would climb above 1.
    for (int i = 0; i < 500; ++i) {
        screen.addTxtS();
        EXPECT_EQ(score.m_text, std::to_string(i + 1));
        loop.Tick(0.05f);  // mid-pulse: each point cuts the one before short
        EXPECT_EQ(tweens.ActiveCount(), 1u) << "point " << i;
    }
    // 1.5 s with no new point, long enough for the last pulse to run out.
    for (int f = 0; f < 30; ++f)
        loop.Tick(0.05f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(score.GetTransform().LocalScale().x, 1.0f) << "the last pulse ends at rest";
    tweens.KillAll();
    platform::SceneLoading::Reset();
    platform::Scheduler::Instance().Clear();
}

TEST_F(Counters, AWinTakesTheBestScoreAgainOnceTheBurstThatWonHasPaidOut) {
    struct Case {
        const char* what;
        int burst;  // points of the winning burst; all but the first are still due at the win
        int bestAtWin;
        int bestAfter;  // once the burst is in and three later points have come
    };
    for (Case c : {Case{"a single point", 1, 1, 1}, Case{"a burst of two", 2, 1, 2},
                   Case{"a burst of ten", 10, 1, 10}}) {
        SCOPED_TRACE(c.what);
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Scores"));
        platform::FrameLoop loop;
        auto& screen =
            platform::SceneLoading::Active()->CreateObject({}).AddComponent<MainGameView>();
        auto& user = *GameManager::Instance().m_UserInfo;
        // The round before saved its best score, which would hide a smaller one, so each round
        // starts from 0.
        user.m_hightSrc = 0;
        for (int i = 0; i < c.burst; ++i)
            screen.addScore(1);
        // The win comes while the rest of the burst is still due. With ten points the score is 1
        // here, so the best is 1 at first and has to follow up to 10.
        screen.endGameView(true);
        EXPECT_EQ(user.m_hightSrc, c.bestAtWin);
        // 0.6 s is enough for the longest burst, whose tenth point comes at 0.45 s.
        for (int f = 0; f < 60; ++f)
            loop.Tick(0.01f);
        EXPECT_EQ(screen.m_scoreVal, c.burst);
        EXPECT_EQ(user.m_hightSrc, c.bestAfter);
        // Drops the manager, so the best read next comes from the stored record and not from
        // memory. From here on the record is fetched through Instance() again, since `user` refers
        // to the old one.
        DeposeManagers();
        EXPECT_EQ(GameManager::Instance().m_UserInfo->m_hightSrc, c.bestAfter) << "saved";
        // Points after the win's burst are not a win's: the best stays.
        for (int i = 0; i < 3; ++i)
            screen.addScore(1);
        // The three extra points were added 0.6 s after the win, while its burst was still open,
        // so they are staggered too and need time to come in.
        for (int f = 0; f < 100; ++f)
            loop.Tick(0.01f);
        EXPECT_EQ(screen.m_scoreVal, c.burst + 3);
        EXPECT_EQ(GameManager::Instance().m_UserInfo->m_hightSrc, c.bestAfter);
        platform::SceneLoading::Reset();
        platform::Scheduler::Instance().Clear();
    }
}

TEST_F(Counters, AStoredLevelAtTheIntLimitWinsAndPlaysTheNextLevel) {
    Prefs().SetString("SaveData", R"({"UserData":{"m_missInd":2147483647}})");
    auto& game = GameManager::Instance();
    // The largest int in the stored record is cut down to kMaxCount when it is read, which leaves
    // room for the win below to add one without overflowing.
    EXPECT_EQ(game.m_UserInfo->m_missInd, UserInfo::kMaxCount);

    MainGameView won;
    won.endGameView(true);
    EXPECT_EQ(game.m_UserInfo->m_missInd, UserInfo::kMaxCount + 1);
    // The next level is then started from the record, to show that the numbers worked out from so
    // high a level stay usable.
    game.initGame();
    game.startGame();
    EXPECT_EQ(game.m_missionInd, UserInfo::kMaxCount + 1);
    EXPECT_EQ(game.m_ballNum, 34);
    EXPECT_EQ(game.m_colorData.size(), 4u);
    MainGameView next;
    // The target is 110, the same as at level 51, so it does not keep growing with the level.
    next.setFloors(0, 0, {1, 1, 0, 1, 0, 1});
    EXPECT_EQ(next.m_aniNumMax, (std::array<int, 6>{110, 110, 0, 110, 0, 110}));
}
