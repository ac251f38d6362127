// Text as the UI measures and draws it: lines break at "\n" and, when wrapping, between words.
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lays text out at size 30 and copies each line into a string of its own, so the result does not
// depend on the local block.
std::vector<std::string> Lines(std::string_view text, bool wrap, float width) {
    platform::TextBlock block;
    platform::LayOutText(text, 30, wrap, width, block);
    std::vector<std::string> lines;
    for (const auto& line : block.lines)
        lines.emplace_back(line.text);
    return lines;
}

TEST(TextLayoutTest, BreaksAtNewlinesAndBetweenWordsThatDoNotFit) {
    // Measured rather than written as a number, so the test holds for another font. One unit more
    // lets both words fit, one less sends "New" to the next line.
    float two = platform::MeasureText("Unlock New", 30).x;
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines("Unlock New Skin\n(1 / 4)", false, 0), (V{"Unlock New Skin", "(1 / 4)"}));
    EXPECT_EQ(Lines("Unlock New Skin", true, two + 1), (V{"Unlock New", "Skin"}));
    EXPECT_EQ(Lines("Unlock New Skin", true, two - 1), (V{"Unlock", "New Skin"}));
    EXPECT_EQ(Lines("Unlock New Skin", false, two - 1), (V{"Unlock New Skin"}));
    EXPECT_EQ(Lines("Highest", true, 5), (V{"Highest"}))
        << "a word wider than the rect stands alone";
    // Two newlines in a row keep an empty line between them.
    EXPECT_EQ(Lines("a\n\nb", true, 100), (V{"a", "", "b"}));
}

TEST(TextLayoutTest, MeasuresTheWidestLineAndEveryLinesHeight) {
    platform::TextBlock block;
    platform::LayOutText("Good!\nVery impressive!", 30, false, 0, block);
    ASSERT_EQ(block.lines.size(), 2u);
    // A loose lower bound, as the exact height depends on the font.
    EXPECT_GT(block.lineHeight, 30.0f * 0.9f);
    EXPECT_FLOAT_EQ(block.size.y, 2 * block.lineHeight);
    EXPECT_FLOAT_EQ(block.size.x, platform::MeasureText("Very impressive!", 30).x);
    // Twice the size should give about twice the width; 1.8 leaves room for glyph widths that do
    // not scale exactly.
    EXPECT_GT(platform::MeasureText("Good!", 60).x, 1.8f * platform::MeasureText("Good!", 30).x);
    EXPECT_EQ(platform::MeasureText("", 30).x, 0.0f);
}

}  // namespace
