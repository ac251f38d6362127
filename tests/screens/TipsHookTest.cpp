/*
 * Follows a tip raised through Net::ShowTipsPopup to the place where it shows: a warning in the
 * log before InstallGameScreenHooks, a TipsDialogView under SecPage after it. The fixture makes
 * that layer first, and its log capture runs for the whole test.
 */
#include "screens/ScreensFixture.h"

#include "net/transport/TipsPopup.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/GameScreen.h"
#include "screens/TipsDialogView.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kLostConnection = "网络不稳定，请检查网络！";

class TipsHook : public ScreensTest {
protected:
    TipsHook() { layer = &Make("SecPage"); }
    // The tips popups on the popup layer.
    std::vector<TipsDialogView*> Shown() const {
        return layer->GetComponentsInChildren<TipsDialogView>(true);
    }
    // Fires the button's click handlers directly, so no touch position or frame is involved.
    static void Press(TipsDialogView& tips, const char* button) {
        tips.GetGameObject()
            .GetTransform()
            .Find(std::string("Body/") + button)
            ->GetGameObject()
            .GetComponent<platform::Button>()
            ->m_onClick.Invoke();
    }

    platform::GameObject* layer = nullptr;
    platform::LogCapture log;
};

TEST_F(TipsHook, TheMessageLayersTipsShowInTheScreensTipsPopupOnceTheHooksAreIn) {
    Net::ShowTipsPopup(kLostConnection, {}, {});
    EXPECT_TRUE(Shown().empty()) << "without the hooks a tip is only logged";
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, std::string("tips popup: ") + kLostConnection));

    InstallGameScreenHooks();
    int sure = 0, closed = 0;
    Net::ShowTipsPopup(
        kLostConnection, [&] { ++sure; }, [&] { ++closed; });
    std::vector<TipsDialogView*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->m_Content->m_text, kLostConnection);
    // The counts are compared after both presses; a button that ran both callbacks would leave a
    // 2.
    Press(*shown[0], "sure");
    Press(*shown[0], "close");
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
