// Text-following widgets and text effects: the link's underline, the growing bubble, the letter
// spacing per line and the gradient's blends.
#include "effects/TextEffects.h"
#include "effects/TextWidgets.h"
#include "platform/Log.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::UiVertex;
using TextWidgets = platform::testing::RuntimeTest;

// The count is the text width divided by the width of one underscore, rounded to the nearest whole
// number with ties going to the even one, and raised to at least 1. So 1.5 gives 2, 2.5 also gives
// 2, 3.5 gives 4, and 0.2 rounds to 0 but comes out as 1.
TEST(LinkUnderline, SpansTheTextInWholeUnderscoresHalvesToEven) {
    struct Case {
        float ratio;
        int count;
    };
    for (Case c : {Case{3.0f, 3},
                   {2.6f, 3},
                   {1.4f, 1},
                   {1.5f, 2},
                   {2.5f, 2},
                   {3.5f, 4},
                   {0.2f, 1},
                   {0.0f, 1}}) {
        // A width of 12 keeps the ties exact in float: 2.5 * 12 is 30, and 30 / 12 is 2.5 again,
        // so the tie rule itself is put to the test.
        EXPECT_EQ(LinkButton::UnderlineCount(c.ratio * 12.0f, 12.0f), c.count) << c.ratio;
    }
    // An underscore width of zero or less cannot be divided by sensibly, so the answer falls back
    // to the minimum of one.
    EXPECT_EQ(LinkButton::UnderlineCount(50.0f, 0.0f), 1);
    EXPECT_EQ(LinkButton::UnderlineCount(50.0f, -2.0f), 1);
    EXPECT_EQ(LinkButton::UnderlineCount(10.0f, 0.5f), 20) << "a narrow underscore is one too";
}

// One frame advances the clock by 0.02 s, so the one-second delay ends between frame 49 (0.98 s)
// and frame 51 (1.02 s).
TEST_F(TextWidgets, LinkUnderlinesItsTextOneSecondAfterStartAndClicks) {
    auto& link = Make("link");
    link.AddComponent<platform::UiRect>().m_size = {400, 60};
    auto& text = link.AddComponent<platform::Text>();
    text.m_text = "___ ___";  // as wide as seven underscores
    link.AddComponent<LinkButton>();
    Frames(49);  // 0.98 s
    EXPECT_EQ(link.GetTransform().ChildCount(), 0);
    Frames(2);
    ASSERT_EQ(link.GetTransform().ChildCount(), 1);
    auto& line = link.GetTransform().Children()[0]->GetGameObject();
    EXPECT_EQ(line.Name(), "Underline");
    ASSERT_NE(line.GetComponent<platform::Text>(), nullptr);
    // The expectation is measured with the same font and size as the link, so the test does not
    // depend on glyph metrics. The lower bound of 6 that follows keeps the comparison from passing
    // on the fallback count of 1.
    int expected = LinkButton::UnderlineCount(text.PreferredWidth(),
                                              platform::MeasureText("_", text.m_fontSize).x);
    EXPECT_GE(expected, 6);
    EXPECT_EQ(line.GetComponent<platform::Text>()->m_text, std::string(std::size_t(expected), '_'));
    EXPECT_EQ(line.GetComponent<platform::UiRect>()->m_size, glm::vec2(400, 60));
    // A copied LinkButton would underline the underline a second later, and so on without end.
    EXPECT_EQ(line.GetComponent<LinkButton>(), nullptr) << "the underline is no link itself";

    platform::LogCapture log;
    // The test never adds a Button itself; it is there because LinkButton put it on the object
    // that has the text.
    ASSERT_NE(link.GetComponent<platform::Button>(), nullptr);
    link.GetComponent<platform::Button>()->m_onClick.Invoke();
    EXPECT_EQ(log.Texts(platform::LogLevel::Info), std::vector<std::string>{"onClick"});
    // Another 1.2 s is longer than the delay, so a repeating timer would have added a second child
    // by now.
    Frames(60);
    EXPECT_EQ(link.GetTransform().ChildCount(), 1) << "underlined once";
}

TEST_F(TextWidgets, LinkWithoutATextDoesNothing) {
    // A null text must be tolerated, and the callback is then simply not attached to anything.
    LinkButton::CreateLink(nullptr, [] {});
    auto& link = Make("link");
    link.AddComponent<LinkButton>();
    Frames(60);
    EXPECT_EQ(link.GetTransform().ChildCount(), 0);
    EXPECT_EQ(link.GetComponent<platform::Button>(), nullptr);
}

// The underline gets a UiRect whether or not the link has one; with no size to copy, it stays at
// zero.
TEST_F(TextWidgets, ALinkWithoutABoxGetsAnUnderlineWithoutOneToo) {
    auto& link = Make("link");
    link.AddComponent<platform::Text>().m_text = "___";
    link.AddComponent<LinkButton>();
    Frames(51);
    ASSERT_EQ(link.GetTransform().ChildCount(), 1);
    auto& line = link.GetTransform().Children()[0]->GetGameObject();
    ASSERT_NE(line.GetComponent<platform::UiRect>(), nullptr);
    EXPECT_EQ(line.GetComponent<platform::UiRect>()->m_size, glm::vec2(0.0f));
}

// Content of up to 180 leaves the bubble at its own size. Past that the width becomes 440 and the
// height the content plus 50, so 181 gives 231 while 180 keeps 120.
TEST_F(TextWidgets, BubbleGrowsOnlyPastOneHundredEightyOfContent) {
    struct Case {
        float content;
        glm::vec2 size;
    };
    for (Case c : {Case{200, {440, 250}}, {180, {300, 120}}, {181, {440, 231}}, {20, {300, 120}}})
        EXPECT_EQ(AdaptiveBubble::BubbleSize({300, 120}, c.content), c.size) << c.content;

    auto& bubble = Make("bubble");
    bubble.AddComponent<platform::UiRect>().m_size = {300, 120};
    auto& content = Make("content", &bubble);
    content.AddComponent<platform::UiRect>().m_size = {380, 100};
    auto& text = content.AddComponent<platform::Text>();
    text.m_text = "one";
    bubble.AddComponent<AdaptiveBubble>().m_Content = &text;
    Frame();
    EXPECT_EQ(bubble.GetComponent<platform::UiRect>()->m_size, glm::vec2(300, 120));
    // Seven lines bring the preferred height past 180, and the component picks up the changed text
    // by itself on the next frame.
    text.m_text = "one\ntwo\nthree\nfour\nfive\nsix\nseven";
    Frame();
    EXPECT_EQ(bubble.GetComponent<platform::UiRect>()->m_size,
              glm::vec2(440, text.PreferredHeight() + 50));
}

// Vertices of `count` characters, each quad's x from 10 i to 10 i + 8.
std::vector<UiVertex> Quads(int count) {
    // Six vertices make up one character, which is the stride the spacing code and the index
    // arithmetic in the test both rely on.
    std::vector<UiVertex> v;
    for (int i = 0; i < count; ++i)
        for (int corner = 0; corner < 6; ++corner)
            v.push_back({{float(10 * i + (corner % 2) * 8), 0.0f}, {}, glm::vec4(1)});
    return v;
}

TEST_F(TextWidgets, SpacingMovesEachCharacterByItsPlaceInItsLine) {
    auto& label = Make("label");
    auto& text = label.AddComponent<platform::Text>();
    // The last letter takes two bytes in UTF-8 but has one quad, so spacing by bytes would go
    // wrong here. The line break has a quad of its own as well, which makes six characters in all.
    text.m_text = "ab\ncdé";
    auto& spacing = label.AddComponent<TextSpacing>();
    spacing._textSpacing = 3.0f;
    auto v = Quads(6);
    auto before = v;
    spacing.ModifyMesh(v);
    // Each shift is the spacing of 3 times the character's index in its line, and the index starts
    // again at 0 after the break.
    const float shift[] = {0, 3, 0, 0, 3, 6};  // a b, break, c d é
    for (int c = 0; c < 6; ++c)
        for (int corner = 0; corner < 6; ++corner) {
            std::size_t i = std::size_t(c * 6 + corner);
            EXPECT_EQ(v[i].position.x, before[i].position.x + shift[c]) << "character " << c;
        }
    EXPECT_TRUE(platform::HasTextMeshModifier(text));
    // A disabled component no longer counts as a modifier of the text, though it is still
    // attached.
    spacing.SetEnabled(false);
    EXPECT_FALSE(platform::HasTextMeshModifier(text));

    auto shorter = Quads(2);  // a stream shorter than the text is spaced as far as it goes
    TextSpacing::Space("abcd", 1.0f, shorter);
    // Vertex 6 is the first one of the second character: it starts at 10 and moves by 1 * 1.0.
    EXPECT_EQ(shorter[6].position.x, 11.0f);

    platform::LogCapture log;
    // With no Text beside it there is nothing to count characters from, so the vertices stay put
    // and one error is logged.
    auto& bare = Make("bare").AddComponent<TextSpacing>();
    bare._textSpacing = 5.0f;
    auto untouched = Quads(2);
    bare.ModifyMesh(untouched);
    EXPECT_EQ(untouched[6].position.x, 10.0f);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"Missing Text component"});
}

TEST(TextGradient, BlendsBottomMidAndTopByTheCentre) {
    UICustomTextGradient gradient;
    gradient.bottomColor = {0, 0, 0, 255};
    gradient.topColor = {200, 100, 255, 55};
    // The middle colour is the half blend of bottom and top; 127.5 in the blue channel is cut to
    // 127, not rounded up.
    const Rgba8 mid{100, 50, 127, 155};
    EXPECT_EQ(Rgba8::Lerp(gradient.bottomColor, gradient.topColor, 0.5f), mid);
    struct Case {
        float center, t;
        Rgba8 color;
    };
    // Below the centre the blend runs from bottom to mid by t / center, above it from mid to top
    // by (t - center) / (1 - center). With a centre of 0.25, t = 0.625 gives 0.375 / 0.75 = 0.5,
    // half way from mid to top. A centre of 0 yields the bottom colour and 1 the top colour, with
    // no division by zero.
    const Case cases[] = {
        {0.5f, 0.0f, {0, 0, 0, 255}},
        {0.5f, 0.25f, {50, 25, 63, 205}},
        {0.5f, 0.5f, mid},
        {0.5f, 0.75f, {150, 75, 191, 105}},
        {0.5f, 1.0f, {200, 100, 255, 55}},
        {0.0f, 0.9f, {0, 0, 0, 255}},
        {1.0f, 0.1f, {200, 100, 255, 55}},
        {0.25f, 0.125f, {50, 25, 63, 205}},
        {0.25f, 0.625f, {150, 75, 191, 105}},
    };
    for (const Case& c : cases) {
        gradient.center = c.center;
        EXPECT_EQ(gradient.ColorAt(c.t), c.color) << "center " << c.center << ", t " << c.t;
    }

    gradient.center = 0.5f;
    // The height of the mesh itself sets t: y runs from -10 to 30, so the vertex at 10 lies at 20
    // / 40 = 0.5. Its x plays no part.
    std::vector<UiVertex> v = {{{0, -10}, {}, {}}, {{0, 30}, {}, {}}, {{5, 10}, {}, {}}};
    gradient.ModifyMesh(v);
    EXPECT_EQ(v[0].color, glm::vec4(0, 0, 0, 1)) << "the lowest vertex";
    EXPECT_EQ(v[1].color, glm::vec4(200, 100, 255, 55) / 255.0f) << "the highest";
    EXPECT_EQ(v[2].color, glm::vec4(100, 50, 127, 155) / 255.0f) << "half way up";
}

}  // namespace
