/*
 * Checks that a reset returns the game's process-wide state to its start-up values, and that
 * start-up itself reads the settings and can load a scene. The reset test walks a table in which
 * each row pairs a change with a probe for the fresh state. The probe must fail after the change
 * and pass after ResetScreensRuntime(). Installed hooks are detected by their effect: they call
 * Count(), and Reaches() watches the counter. All rows share one runtime, so each reset also
 * prepares the next row. Global state added to the game needs a row of its own here.
 */
#include "critter-tower/GameSetup.h"
#include "engine/audio/AudioManager.h"
#include "engine/bundles/AssetBundleManager.h"
#include "engine/catalog/AssetCatalog.h"
#include "net/Hooks.h"
#include "net/proto/Ping.pb.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/TipsPopup.h"
#include "platform/Paths.h"
#include "platform/scene/SceneLoading.h"
#include "playfield/Hooks.h"
#include "playfield/PlayfieldScreen.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"
#include "rules/Hooks.h"
#include "screens/MainMenuView.h"
#include "screens/Runtime.h"
#include "screens/ScrollViewListener.h"
#include "services/AndroidControl.h"
#include "services/AndroidHelper.h"
#include "services/EventsMgr.h"
#include "services/Hooks.h"
#include "services/RecordingPluginBridge.h"
#include "services/TimeTaskManager.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>

namespace {

// A catalog that knows no assets and never calls its callbacks. The test uses only its address, to
// tell whether it is still the installed one.
class NoCatalog : public Engine::AssetCatalog {
public:
    bool HasDicAssetData(const std::string&) const override { return false; }
    void LoadAssetObject(const std::string&, AssetDone) override {}
    void InitAssetBundlePath(const std::string&) override {}
    void LoadAssetData(std::function<void()>, const std::string&) override {}
};

// One row of the reset test. The probe runs twice, before and after the reset, so it must give a
// valid answer both times even if it changes state itself.
struct StateCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> fresh;  // as in a new process
};

// Counts calls of the hooks that the cases install.
int g_calls = 0;
// A plain function, so it can be assigned directly to a hook or called from a lambda with a
// different signature.
void Count() {
    ++g_calls;
}
// Whether running `use` reaches an installed hook.
bool Reaches(const std::function<void()>& use) {
    // The counter is never set back, so only the difference across the call means anything.
    int before = g_calls;
    use();
    return g_calls != before;
}

// Each piece of the game's own state is changed (and seen changed); after the game's reset it
// must be as a new process has it.
TEST(GameReset, PutsEveryPieceOfTheGamesStateBackAsANewProcessHasIt) {
    testing_support::FreshRuntime runtime;
    NoCatalog catalog;
    RecordingPluginBridge* plugin = nullptr;
    auto shock = [&] {
        auto bridge = std::make_unique<RecordingPluginBridge>();
        // The pointer is taken before the move, because AndroidControl then owns the bridge. A new
        // bridge for each probe starts with an empty call list, so fresh means that this one
        // PlayShock() did not reach the plug-in.
        plugin = bridge.get();
        AndroidControl::Instance().SetBridge(std::move(bridge));
        AndroidControl::Instance().PlayShock(30);
        return plugin->Calls().empty();
    };

    // Some lambdas hold the test's locals by reference, so the table must not outlive this scope.
    // The timer probe adds a timer and looks at its id: ids start at 1, so after the change it
    // gets a higher one, and only a reset brings 1 back.
    const StateCase cases[] = {
        {"test layout", [] { AppConst::m_isTest = true; }, [] { return !AppConst::m_isTest; }},
        {"ads bought off", [] { AndroidHelper::m_isNoAd = true; },
         [] { return !AndroidHelper::m_isNoAd; }},
        {"menu seen", [] { MainMenuView::m_isFirst = false; },
         [] { return MainMenuView::m_isFirst; }},
        {"music switch", [] { Engine::AudioManager::m_isStop = true; },
         [] { return !Engine::AudioManager::m_isStop; }},
        {"pager listener", [] { ScrollViewListener::OnPageChange = [](int) { Count(); }; },
         [] { return !ScrollViewListener::OnPageChange; }},
        {"tips popup",
         [] {
             Net::Hooks::Installed().tipsPopup = [](std::string_view, Net::PopupCallback,
                                                    Net::PopupCallback) { Count(); };
         },
         [] { return !Reaches([] { Net::ShowTipsPopup("tip", {}, {}); }); }},
        {"message types", [] { Proto::ProtoDic::AddRecProto(900, Proto::Ping()); },
         [] { return !Proto::ProtoDic::ContainRecProtoId(900); }},
        {"bundle server", [] { Engine::AssetBundleManager::WEB_SERVER_URL = "http://127.0.0.1:9"; },
         [] { return Engine::AssetBundleManager::WEB_SERVER_URL.empty(); }},
        {"bundles known",
         [] { Engine::AssetBundleManager::m_dicAssetBundleDownloaded["probe"] = true; },
         [] { return Engine::AssetBundleManager::m_dicAssetBundleDownloaded.empty(); }},
        {"bundle catalog", [&] { Engine::AssetCatalog::Install(&catalog); },
         [&] { return &Engine::AssetCatalog::Current() != &catalog; }},
        {"screen lookup",
         [] {
             // Counts the call and returns no screen, which is enough for the probe, since it
             // ignores the result.
             PlayfieldHooks::Installed().currentScreen = []() -> PlayfieldScreen* {
                 Count();
                 return nullptr;
             };
         },
         [] { return !Reaches([] { CurrentScreen(); }); }},
        {"game screen hook", [] { RulesHooks::Installed().initGameView = Count; },
         [] { return !Reaches([] { GameManager::Instance().initGame(); }); }},
        {"revive hook", [] { RulesHooks::Installed().saveGame = Count; },
         [] { return !Reaches([] { GameManager::Instance().reStartGame(); }); }},
        {"vibration setting", [] { ServicesHooks::Installed().vibrationOn = [] { return true; }; },
         shock},
        {"event handlers",
         [] {
             // The unary plus turns the lambda into a plain function pointer.
             EventsMgr::Instance().AttachEvent(
                 "probe", +[](const std::any&) { Count(); });
         },
         [] { return !Reaches([] { EventsMgr::Instance().TriggerEvent("probe", {}); }); }},
        {"timer ids", [] { TimeTaskManager::Instance().AddTimer(0, 0, [] {}); },
         [] { return TimeTaskManager::Instance().AddTimer(0, 0, [] {}) == 1; }},
    };
    for (const StateCase& c : cases) {
        // Puts the row's name into any failure message, as all rows fail on the same lines.
        SCOPED_TRACE(c.name);
        c.change();
        // Stops the test here, because a probe that already reports fresh would pass after the
        // reset without proving anything.
        ASSERT_FALSE(c.fresh()) << "the change did not take";
        ResetScreensRuntime();
        // Has to come after every reset and before the probe, which runs game code such as
        // initGame() that should work on the test's folder.
        platform::SetDataFolder(runtime.Data().Path());  // the reset's default is the player's
        EXPECT_TRUE(c.fresh());
    }
}

// The program's start-up: the settings of the data folder read, scenes loadable from the
// resources.
TEST(GameSetUp, ReadsTheSettingsAndLoadsScenesFromTheResources) {
    testing_support::FreshRuntime runtime;
    // Written before SetUpGame(), which reads the file while it runs. The value 1 must come out as
    // m_isTest being true.
    runtime.Data().Write("settings.json", R"({"test_layout": 1})");
    SetUpGame(
        {.resourceRoot = testing_support::kShippedResources, .dataFolder = runtime.Data().Path()});
    EXPECT_TRUE(AppConst::m_isTest);
    // Loading by name works only if the resource root was set and the scene's components are
    // known.
    EXPECT_TRUE(platform::SceneLoading::Load("Start"));
}

}  // namespace
