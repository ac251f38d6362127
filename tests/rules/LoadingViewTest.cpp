// The white fade overlay: always from opaque white, inactive again 1 s later.
#include "rules/LoadingView.h"

#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The overlay is made inactive with its Image in place before the LoadingView is added, so each
// test sees showView itself switch it on.
class LoadingViewTest : public platform::testing::TweenRuntimeTest {
protected:
    LoadingViewTest() {
        platform::GameObject& overlay = Make("LoadingView", nullptr, false);
        image = &overlay.AddComponent<platform::Image>();
        // A translucent colour other than white, so the checks for opaque white pass only if
        // showView sets the whole colour.
        image->m_color = glm::vec4(0.2f, 0.3f, 0.4f, 0.25f);
        view = &overlay.AddComponent<LoadingView>();
    }

    // Adding 0.5 before the cast rounds to the nearest count of 0.05 s frames, so a quotient just
    // under 9 still gives 9 frames.
    void Run(float seconds) { Frames(int(seconds / 0.05f + 0.5f), 0.05f); }
    bool Active() const { return view->GetGameObject().ActiveSelf(); }

    platform::Image* image = nullptr;
    LoadingView* view = nullptr;
};

TEST_F(LoadingViewTest, FadesFromOpaqueWhiteToInactiveInOneSecond) {
    view->showView();
    EXPECT_TRUE(Active());
    EXPECT_EQ(image->m_color, glm::vec4(1, 1, 1, 1));
    Run(0.5f);
    EXPECT_NEAR(image->m_color.a, 0.5f, 0.06f);  // linear
    EXPECT_EQ(glm::vec3(image->m_color), glm::vec3(1));
    // This makes 19 frames, 0.95 s, just short of the end; the two frames after it reach 1.05 s.
    Run(0.45f);
    EXPECT_TRUE(Active());
    Run(0.1f);
    EXPECT_FALSE(Active());
    EXPECT_NEAR(image->m_color.a, 0.0f, 1e-5);
}

TEST_F(LoadingViewTest, ShowingAgainMidFadeRestartsFromOpaqueWhite) {
    view->showView();
    Run(0.6f);
    view->showView();
    EXPECT_EQ(image->m_color.a, 1.0f);
    // That is 1.2 s after the first call but 0.6 s after the second, so alpha is near 1 - 0.6 =
    // 0.4.
    Run(0.6f);  // past the first fade's end
    EXPECT_TRUE(Active());
    EXPECT_NEAR(image->m_color.a, 0.4f, 0.06f);
    Run(0.5f);
    EXPECT_FALSE(Active());
}

TEST_F(LoadingViewTest, AnOverlayWithoutAPictureSaysSoAndStaysAsItWas) {
    platform::GameObject& bare = Make("Bare", nullptr, false);
    auto& overlay = bare.AddComponent<LoadingView>();
    platform::LogCapture log;
    overlay.showView();
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"the loading overlay \"Bare\" has no Image to fade"});
    EXPECT_FALSE(bare.ActiveSelf());
}

}  // namespace
