// The rating dialog, the menu's overlay, the pause panel, the help dots and the tips line.
#include "ScreensFixture.h"

#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMethods.h"
#include "screens/HelpView.h"
#include "screens/PublicView.h"
#include "screens/ShowTips.h"
#include "screens/SkipView.h"
#include "screens/SysView.h"
#include "services/EventsMgr.h"

#include <gmock/gmock.h>

namespace {

using platform::GameObject;

// Notes the stored record at the moment the store is opened.
class StoreBridge : public PluginBridge {
public:
    // The callback parameter is ignored, so this bridge never answers a request. A UseTools call
    // must carry its event name first and as a string: at() and get both throw otherwise, which
    // fails the test.
    void Call(std::string_view method, const PluginArgs& args,
              const std::function<void()>&) override {
        methods.emplace_back(method);
        if (method == "UseTools") events.push_back(std::get<std::string>(args.at(0)));
        // Read during the call, because a check after clickSkip returns could not tell a save made
        // before the store opened from one made after.
        if (method == "skipMarket")
            recordAtStore = platform::Preferences::Current().GetString("SaveData", "");
    }
    std::vector<std::string> methods;
    std::vector<std::string> events;  // the usage events sent
    std::string recordAtStore;
};

class SmallScreens : public ScreensTest {};

TEST_F(SmallScreens, RatingSavesTheFollowedPromptBeforeTheStoreOpensAndHidesTheDialog) {
    auto bridge = std::make_unique<StoreBridge>();
    // Taken before the move: ownership passes to the control, but the object stays at the same
    // address, so the reference remains usable while the control keeps the bridge.
    StoreBridge& store = *bridge;
    AndroidControl::Instance().SetBridge(std::move(bridge));
    GameObject& dialog = Make("Skip", nullptr, false);
    auto& skip = dialog.AddComponent<SkipView>();
    skip.m_obj = &Make("Body", &dialog);
    skip.showView();
    EXPECT_TRUE(dialog.ActiveSelf());
    skip.clickSkip();
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_THAT(store.methods, testing::ElementsAre("UseTools", "skipMarket"));
    EXPECT_THAT(store.events, testing::ElementsAre("评分跳转"));
    EXPECT_THAT(store.recordAtStore, testing::HasSubstr("\"m_isClickSkip\":true"));
}

TEST_F(SmallScreens, ClosingTheRatingDialogRecordsNothing) {
    GameObject& dialog = Make("Skip", nullptr, false);
    auto& skip = dialog.AddComponent<SkipView>();
    skip.showView();
    skip.clickClose();
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_FALSE(User().m_isClickSkip);
    EXPECT_TRUE(plugin->Calls().empty());
}

TEST_F(SmallScreens, OverlayHintFollowsItsEventsUntilTheOverlayIsGone) {
    GameObject& overlay = Make("Public");
    GameObject& hint = Make("Hint", &overlay, false);
    overlay.AddComponent<PublicView>().m_dtips = &hint;
    Frame();
    EventsMgr::Instance().TriggerEvent("Diamond_FreeTipsShow", {});
    EXPECT_TRUE(hint.ActiveSelf());
    // The hint is on at this point, so a handler that hid it on this event would be caught.
    EventsMgr::Instance().TriggerEvent("Diamond_Reflush", {});
    EXPECT_TRUE(hint.ActiveSelf());
    EventsMgr::Instance().TriggerEvent("Diamond_FreeTipsHide", {});
    EXPECT_FALSE(hint.ActiveSelf());
    platform::Destroy(overlay);
    // The frame lets the destruction take effect before the last event. That event has no
    // expectation after it, since the hint is gone too; a handler still registered would be
    // working on destroyed objects.
    Frame();
    EventsMgr::Instance().TriggerEvent("Diamond_FreeTipsShow", {});  // no handler left to run
}

TEST_F(SmallScreens, ThePausePanelStopsTheClockWhileShownHoweverOftenItWasShown) {
    GameObject& panel = Make("Sys", nullptr, false);
    auto& sys = panel.AddComponent<SysView>();
    panel.SetActive(true);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    // The panel is hidden and shown again, then switched on while already on. One close must still
    // bring the clock back to 1, which fails if pauses are counted up.
    panel.SetActive(false);
    panel.SetActive(true);
    panel.SetActive(true);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    sys.clickClose();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(SmallScreens, HelpDotsMarkThePageShownAndBackRemovesTheWholePopup) {
    GameObject& popup = Make("HelpPopup");
    GameObject& panel = Make("Help", &popup);
    auto& help = panel.AddComponent<HelpView>();
    for (int i = 0; i < 3; ++i)
        help.m_Point.push_back(&Make("Dot", &panel).AddComponent<platform::Image>());
    auto dots = [&] {
        std::vector<std::string> paths;
        for (auto& dot : help.m_Point)
            paths.push_back(dot->m_sprite.path);
        return paths;
    };
    // As the help template's pager and Back button call them, by name.
    auto page = platform::UiMethods::Bind(help, "HelpView", "onChangePage", 1);
    ASSERT_TRUE(page.Ok()) << page.Error();
    page.Value().call(help);
    EXPECT_THAT(dots(),
                testing::ElementsAre(HelpView::kDotOff, HelpView::kDotOn, HelpView::kDotOff));
    // A sprite can hold a path to nothing, so the width is what shows that the file was loaded.
    EXPECT_GT(help.m_Point[1]->m_sprite.width, 0) << "the picture exists";
    // Pages count from 0, so with three dots -1 and 3 are the nearest values outside; neither
    // lights a dot.
    for (int outside : {-1, 3}) {
        help.onChangePage(outside);
        EXPECT_THAT(dots(), testing::Each(std::string(HelpView::kDotOff))) << outside;
    }
    // The Ref turns false once its object is destroyed, whereas the plain reference popup may not
    // be used after that frame.
    platform::Ref<GameObject> root = popup;
    // ClickBack takes no argument, hence nullopt, where onChangePage was bound with the number 1.
    auto back = platform::UiMethods::Bind(help, "HelpView", "ClickBack", std::nullopt);
    ASSERT_TRUE(back.Ok()) << back.Error();
    back.Value().call(help);
    Frame();
    EXPECT_FALSE(root);
}

TEST_F(SmallScreens, TipsLineShowsTipsEveryThreeSecondsOnlyWhileItHasAny) {
    GameObject& line = Make("Line");
    auto& words = line.AddComponent<platform::Text>();
    auto& tips = line.AddComponent<ShowTips>();
    tips.m_showText = &words;
    Frames(2);
    EXPECT_EQ(words.m_text, "");
    tips.m_showInfos.push_back("Tap to shoot");
    // 2.9 s stays under the 3 s interval and another 0.2 s makes 3.1 s, so the line has to change
    // between the two checks.
    Seconds(2.9f);
    EXPECT_EQ(words.m_text, "") << "the next refresh is 3 s after the first";
    Seconds(0.2f);
    EXPECT_EQ(words.m_text, "tips");
}

}  // namespace
