/*
 * Checks tweens of colour, alpha and fill amount at two levels. The first tests drive plain values
 * through getter and setter functions and step their own tween set by hand; the later ones tween
 * Image and Text components and advance by frames. Linear easing makes the expected values simple
 * fractions of the way.
 */
#include "platform/tween/UiTweens.h"

#include "platform/ui/Text.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

using platform::Ease;
using platform::Tweens;

namespace {

struct UiTweensTest : ::testing::Test {
    Tweens tweens;
    glm::vec4 color{0.2f, 0.4f, 0.6f, 0.0f};
    float fill = 0.5f;

    // The functions capture the fixture and read or write its current color, so they must not
    // outlive it.
    std::function<glm::vec4()> GetColor() {
        return [this] { return color; };
    }
    std::function<void(const glm::vec4&)> SetColor() {
        return [this](const glm::vec4& c) { color = c; };
    }
};

}  // namespace

TEST_F(UiTweensTest, FadeToMoreThanOneSaturatesAlmostAtOnceAndKeepsTheHue) {
    // After 0.001 of 0.2 seconds the raw alpha is 255 * 0.005 = 1.275, which is held at 1.
    platform::DOFade(GetColor(), SetColor(), 255.0f, 0.2f, nullptr, tweens).SetEase(Ease::Linear);
    tweens.Update(0.001f, 0.001f);
    EXPECT_EQ(color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(UiTweensTest, FadeFollowsChangesToTheOtherChannels) {
    color.a = 1.0f;
    platform::DOFade(GetColor(), SetColor(), 0.0f, 1.0f, nullptr, tweens).SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    // The fade must reread the colour and replace only alpha; writing back a colour saved at the
    // start would undo this change.
    color.r = 1.0f;  // set by someone else meanwhile
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(color, glm::vec4(1.0f, 0.4f, 0.6f, 0.5f));
}

TEST_F(UiTweensTest, ColorMovesEveryChannel) {
    platform::DOColor(GetColor(), SetColor(), glm::vec4(1.0f), 1.0f, nullptr, tweens)
        .SetEase(Ease::Linear);
    // Halfway to 1, red goes from 0.2 to 0.6 and alpha from 0 to 0.5.
    tweens.Update(0.5f, 0.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(color[i], glm::vec4(0.6f, 0.7f, 0.8f, 0.5f)[i]) << "channel " << i;
}

TEST_F(UiTweensTest, FillAmountStaysWithinZeroAndOne) {
    int ring = 0;
    platform::DOFillAmount([this] { return fill; }, [this](float f) { fill = f; }, 2.0f, 1.0f,
                           &ring, tweens)
        .SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    // 0.5 + 1.5 * 0.25 = 0.875: the goal stays 2 and only the written value is limited. Limiting
    // the goal to 1 would give 0.625 here.
    EXPECT_FLOAT_EQ(fill, 0.875f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(fill, 1.0f);
    // The address of ring serves only as the tween's target key. At 0.75 of 1 second the tween is
    // still running, so one is found.
    EXPECT_EQ(tweens.Pause(&ring), 1);
}

namespace platform {
namespace {

using WidgetTweensTest = testing::TweenRuntimeTest;

TEST_F(WidgetTweensTest, OverlayFadesOutLinearlyAndHidesWhenDone) {
    GameObject& overlay = Make("Loading");
    Image& image = overlay.AddComponent<Image>();
    image.m_color = glm::vec4{1, 1, 1, 1};
    DOFade(image, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { overlay.SetActive(false); });
    // 25 frames cover half of the one-second fade.
    Frames(25);
    EXPECT_NEAR(image.m_color.a, 0.5f, 1e-4f);
    EXPECT_EQ(image.m_color.r, 1.0f);
    Frames(25);
    EXPECT_EQ(image.m_color.a, 0.0f);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(WidgetTweensTest, TextFadeTowards255IsOpaqueAfterOneFrame) {
    Text& text = Make("Score").AddComponent<Text>();
    text.m_color = glm::vec4{0.5f, 0.5f, 0.5f, 0.0f};
    DOFade(text, 255.0f, 0.2f).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(text.m_color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(WidgetTweensTest, FillAndColourOfAnImageByItsObject) {
    GameObject& ring = Make("Ring");
    Image& image = ring.AddComponent<Image>();
    image.m_type = ImageType::Filled;
    image.SetFillAmount(0.0f);
    DOFillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    DOColor(image, {0, 0, 0, 1}, 1.0f).SetEase(Ease::Linear);
    Frames(25);
    EXPECT_NEAR(image.GetFillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(image.m_color.r, 0.5f, 1e-4f);
    // Both tweens were started from the Image, yet they are found by its GameObject. The later
    // frames show that the pause holds.
    EXPECT_EQ(Tweens::Main().Pause(&ring), 2);
    Frames(25);
    EXPECT_NEAR(image.GetFillAmount(), 0.5f, 1e-4f);
}

TEST_F(WidgetTweensTest, ATweenOfADestroyedWidgetStopsQuietly) {
    GameObject& tip = Make("Tip");
    Text& text = tip.AddComponent<Text>();
    Tween fade = DOFade(text, 0.0f, 0.8f);
    Frame();
    Destroy(tip);
    Frames(2);
    // Only three frames of a 0.8 second fade have passed, so it ended because its widget went
    // away. The handle may still be asked, but text must not be touched.
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace platform
