#include "platform/tween/UiTweens.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

using platform::Ease;
using platform::Tweens;

namespace {

struct UiTweensTest : ::testing::Test {
    Tweens tweens;
    glm::vec4 color{0.2f, 0.4f, 0.6f, 0.0f};
    float fill = 0.5f;

    std::function<glm::vec4()> GetColor() {
        return [this] { return color; };
    }
    std::function<void(const glm::vec4&)> SetColor() {
        return [this](const glm::vec4& c) { color = c; };
    }
};

}  // namespace

TEST_F(UiTweensTest, FadeToMoreThanOneSaturatesAlmostAtOnceAndKeepsTheHue) {
    platform::DOFade(GetColor(), SetColor(), 255.0f, 0.2f, nullptr, tweens).SetEase(Ease::Linear);
    tweens.Update(0.001f, 0.001f);
    EXPECT_EQ(color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(UiTweensTest, FadeFollowsChangesToTheOtherChannels) {
    color.a = 1.0f;
    platform::DOFade(GetColor(), SetColor(), 0.0f, 1.0f, nullptr, tweens).SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    color.r = 1.0f;  // set by someone else meanwhile
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(color, glm::vec4(1.0f, 0.4f, 0.6f, 0.5f));
}

TEST_F(UiTweensTest, ColorMovesEveryChannel) {
    platform::DOColor(GetColor(), SetColor(), glm::vec4(1.0f), 1.0f, nullptr, tweens)
        .SetEase(Ease::Linear);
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
    EXPECT_FLOAT_EQ(fill, 0.875f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(tweens.Pause(&ring), 1);
}
