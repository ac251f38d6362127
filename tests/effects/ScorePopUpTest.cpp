/*
 * Follows a score pop-up through its whole life on a clock of short frames, from the call that
 * sets its text to its removal from the holder. The view writes the signed score, and the effect
 * beside it scales the object up, lifts it by 100 in one second and fades it out over the last
 * fifth of that. The frame counts build on each other, so changing one shifts every later check.
 */
#include "effects/ScoreTxtView.h"
#include "effects/TextEffAnimation.h"
#include "platform/ui/Text.h"
#include "support/RuntimeFixture.h"

using ScorePopUp = platform::testing::TweenRuntimeTest;

TEST_F(ScorePopUp, PopsInRisesFadesAndIsGoneAfterOnePointOneSeconds) {
    auto& holder = Make("holder");
    auto& popup = Make("popup", &holder);
    popup.GetTransform().SetLocalPosition({10, 5, 0});
    auto& text = popup.AddComponent<platform::Text>();
    auto& effect = popup.AddComponent<TextEffAnimation>();
    auto& score = popup.AddComponent<ScoreTxtView>();
    score.m_txt = &text;
    score.m_TextEffAnimation = &effect;
    platform::Ref<platform::GameObject> alive = popup;

    score.showView(12);
    EXPECT_EQ(text.m_text, "+12");
    EXPECT_EQ(popup.GetTransform().LocalScale(), glm::vec3(0));
    EXPECT_EQ(text.m_color.a, 0.0f);
    // The fade-in goes to 255 over 0.2 s: opaque within its first 255th.
    Frame(0.0004f);
    // The alpha climbs by 1275 a second, so 0.0004 s gives 0.51.
    EXPECT_NEAR(text.m_color.a, 255 * 0.0004f / 0.2f, 1e-3f);
    Frame(0.0096f);
    EXPECT_EQ(text.m_color.a, 1.0f) << "the fade-in saturates at once";
    Frames(19, 0.01f);  // 0.2 s: popped in, up by 20
    EXPECT_NEAR(popup.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(popup.GetTransform().LocalPosition().y, 25.0f, 1e-3f);
    EXPECT_EQ(popup.GetTransform().LocalPosition().x, 10.0f);
    Frames(70, 0.01f);  // 0.9 s: halfway through the linear fade-out
    EXPECT_NEAR(text.m_color.a, 0.5f, 0.01f);
    Frames(10, 0.01f);  // 1.0 s: at the top
    EXPECT_NEAR(popup.GetTransform().LocalPosition().y, 105.0f, 1e-3f);
    EXPECT_NEAR(text.m_color.a, 0.0f, 1e-4f);
    // These nine frames reach 1.09 s and the next two 1.11 s, either side of the removal.
    Frames(9, 0.01f);
    EXPECT_TRUE(alive);
    Frames(2, 0.01f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
}
