/*
 * Checks how the game manager and the playfield reach the game screen through the menu, which
 * serves as the hub: a static pointer leads to the menu, and the menu points to the screen.
 * Starting a game through the manager must reset the screen by that path and save the record on
 * the first build only. The lookups must give null as soon as either object is destroyed. The
 * hooks have to be installed before any of this works, which the fixture does after putting an
 * empty scene in place.
 */
#include "rules/RulesFixture.h"

#include "gamescreen/MainGameView.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/storage/JsonRecord.h"
#include "playfield/PlayfieldScreen.h"
#include "screens/GameScreen.h"
#include "screens/MainMenuView.h"

#include <memory>

struct Hub : RulesFixture {
    void SetUp() override {
        RulesFixture::SetUp();
        platform::SceneLoading::Reset();
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("MainGame"));
        InstallGameScreenHooks();
    }
    // The object belongs to the active scene, so the reference is good only until it is destroyed
    // there.
    static platform::GameObject& Make(const char* name) {
        return platform::SceneLoading::Active()->CreateObject({.name = name});
    }
};

TEST_F(Hub, InitGameResetsTheGameScreenThroughTheHub) {
    MainGameView screen;
    MainMenuView menu;
    menu.m_MainGameView = &screen;
    MainMenuView::m_this = &menu;
    // Every field gets a value other than its reset one, so a field that initGame skips shows up
    // below.
    screen.m_isStartGame = screen.m_isChange = screen.m_isAddTxt = true;
    screen.m_ballInd = 3;
    screen.m_ballNextInd = 4;
    screen.m_aniNum.fill(7);
    screen.m_aniNumMax.fill(60);
    screen.m_AddTxtTimes = 1.5f;

    auto& game = GameManager::Instance();
    game.initGame();
    EXPECT_FALSE(screen.m_isStartGame || screen.m_isChange || screen.m_isAddTxt);
    EXPECT_EQ(screen.m_ballInd + screen.m_ballNextInd, 0);
    EXPECT_EQ(screen.m_aniNum, (std::array<int, 6>{}));
    EXPECT_EQ(screen.m_aniNumMax, (std::array<int, 6>{}));
    EXPECT_EQ(screen.m_AddTxtTimes, 0);

    // The first build marks the drag hints as shown and saves that at once.
    EXPECT_EQ(game.m_UserInfo->m_stepInd, 1);
    SaveDataManager::Data stored;
    ASSERT_TRUE(platform::ReadJsonRecord(Prefs().GetString("SaveData", ""), stored).Ok());
    EXPECT_EQ(stored.UserData.m_stepInd, 1);

    // Later builds do not save.
    game.m_UserInfo->m_missInd = 5;
    game.initGame();
    ASSERT_TRUE(platform::ReadJsonRecord(Prefs().GetString("SaveData", ""), stored).Ok());
    EXPECT_EQ(stored.UserData.m_missInd, 1);
    EXPECT_EQ(game.m_missionInd, 5);
}

TEST_F(Hub, TheFieldReachesTheSameScreenUntilEitherEndOfTheHubIsDestroyed) {
    EXPECT_EQ(GameScreen(), nullptr);
    EXPECT_EQ(CurrentScreen(), nullptr);
    GameManager::Instance().initGame();  // no hub: nothing to reset, nothing breaks

    // Two passes, one for each end of the hub going first; the other end is still alive when the
    // lookups are checked.
    for (bool destroyMenu : {false, true}) {
        SCOPED_TRACE(destroyMenu);
        auto& menuObject = Make("MainMenuView");
        auto& menu = menuObject.AddComponent<MainMenuView>();
        auto& screenObject = Make("MainGameView");
        auto& screen = screenObject.AddComponent<MainGameView>();
        menu.m_MainGameView = &screen;
        MainMenuView::m_this = &menu;
        EXPECT_EQ(GameScreen(), &screen);
        EXPECT_EQ(CurrentScreen(), static_cast<PlayfieldScreen*>(&screen));

        platform::Destroy(destroyMenu ? menuObject : screenObject);
        // Destruction is carried out by the frame, so a tick is needed before the lookups are
        // checked.
        platform::FrameLoop().Tick(0.02f);
        EXPECT_EQ(GameScreen(), nullptr);
        EXPECT_EQ(CurrentScreen(), nullptr);
        GameManager::Instance().initGame();
        // Removes the remaining half, so that the next pass starts without leftovers.
        platform::Destroy(destroyMenu ? screenObject : menuObject);
        platform::FrameLoop().Tick(0.02f);
    }
}
