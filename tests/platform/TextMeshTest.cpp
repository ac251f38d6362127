// The text's vertex stream that mesh modifiers reshape: 6 vertices a character, in text order.
#include "platform/scene/GameObject.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::UiVertex;

// Builds meshes from text widgets made in the test runtime and reads the vertices back a character
// at a time.
class TextMeshTest : public platform::testing::RuntimeTest {
protected:
    // Wrapping is off, so only a newline in the words starts a new line.
    platform::Text& MakeText(std::string words, platform::TextAlignment alignment) {
        auto& text = Make("text").AddComponent<platform::Text>();
        text.m_text = std::move(words);
        text.m_alignment = alignment;
        text.m_wrap = false;
        return text;
    }
    // The quad of character i: left, right, bottom, top.
    static glm::vec4 Box(const std::vector<UiVertex>& v, int i) {
        // Vertex 0 is the bottom left corner, 1 the bottom right and 2 the top right, so these
        // three give all four sides. Nothing checks i against the size, so a test must assert the
        // vertex count before calling.
        const UiVertex* q = &v[std::size_t(i) * 6];
        return {q[0].position.x, q[1].position.x, q[0].position.y, q[2].position.y};
    }
};

TEST_F(TextMeshTest, EveryCharacterHasSixVerticesInTextOrderLineBreaksIncluded) {
    auto& text = MakeText("ab\ncd", platform::TextAlignment::UpperLeft);
    std::vector<UiVertex> v;
    platform::BuildTextMesh(text, {400, 200}, 1.0f, v);
    // Five characters, the newline among them, make 30 vertices. It asserts because Box would read
    // past the end of a shorter stream.
    ASSERT_EQ(v.size(), 5u * 6u);
    glm::vec4 a = Box(v, 0), b = Box(v, 1), brk = Box(v, 2), c = Box(v, 3), d = Box(v, 4);
    EXPECT_EQ(a.x, -200.0f) << "upper left: the first character starts at the rect's left";
    // The 400 by 200 rect is centred on the origin, so its left is -200 and its top 100.
    EXPECT_EQ(a.w, 100.0f);
    EXPECT_LT(a.x, a.y);
    EXPECT_EQ(a.y, b.x) << "characters follow one another";
    EXPECT_EQ(brk.x, brk.y) << "a line break has no width";
    EXPECT_EQ(brk.x, b.y) << "and sits at its line's end";
    EXPECT_EQ(c.x, -200.0f);
    EXPECT_EQ(c.w, a.z) << "the second line lies right below the first";
    EXPECT_EQ(c.y, d.x);
    float width = platform::MeasureText("ab", text.m_fontSize).x;
    EXPECT_NEAR(b.y - a.x, width, 0.5f);
    // Two triangles a quad, corners shared, picture coordinates from the top left.
    EXPECT_EQ(v[0].position, v[3].position);
    EXPECT_EQ(v[2].position, v[4].position);
    EXPECT_EQ(v[5].uv, glm::vec2(0, 0));
    EXPECT_EQ(v[0].color, text.m_color);
}

TEST_F(TextMeshTest, FollowsTheAlignmentAndThePixelScale) {
    auto& text = MakeText("wide\nw", platform::TextAlignment::MiddleCenter);
    std::vector<UiVertex> v;
    platform::BuildTextMesh(text, {400, 200}, 2.0f, v);
    ASSERT_EQ(v.size(), 6u * 6u);
    // The newline is character 4 and has a quad of its own, so the second line's "w" is character
    // 5.
    glm::vec4 first = Box(v, 0), last = Box(v, 3), alone = Box(v, 5);
    EXPECT_NEAR(first.x, -last.y, 0.5f) << "the longest line is centred";
    EXPECT_NEAR(alone.x, -alone.y, 0.5f) << "and so is the short one under it";
    EXPECT_NEAR(first.w, -alone.z, 0.5f);
    // The 60 is a size in pixels, the font size times the scale of 2, and MakeText leaves the font
    // size at the component's default; dividing by 2 returns to widget units.
    EXPECT_NEAR(last.y - first.x, platform::MeasureText("wide", 60).x / 2.0f, 0.5f)
        << "laid out in pixels, placed in the widget's units";
}

TEST_F(TextMeshTest, AnEmptyTextHasNoVertices) {
    auto& text = MakeText("", platform::TextAlignment::UpperLeft);
    // Starts with three vertices so that the test also shows the builder dropping what the vector
    // held.
    std::vector<UiVertex> v(3);
    platform::BuildTextMesh(text, {400, 200}, 1.0f, v);
    EXPECT_TRUE(v.empty());
    EXPECT_FALSE(platform::HasTextMeshModifier(text));
}

}  // namespace
