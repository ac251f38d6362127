// The whole-text number reader every command line, setting, table and script goes through.
#include "platform/ParseNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

using platform::ParseNumber;

namespace {

// A refused text is checked for the result alone, so the 0 in those rows is just a filler. The
// largest long long, 9223372036854775807, is read, while one more is refused rather than clamped.
TEST(ParseNumberTest, TakesOnlyTextThatIsOneWholeNumber) {
    const struct {
        std::string_view text;
        bool read;
        long long value;
    } kCases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"0", true, 0},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"", false, 0},
        {"+5", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"5x", false, 0},
        {"0x10", false, 0},
        {"9223372036854775808", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& c : kCases) {
        long long value = 0;
        EXPECT_EQ(ParseNumber(c.text, value), c.read) << '"' << c.text << '"';
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The type of the output variable picks the range and the grammar: 65535 is the last value 16 bits
// hold, so 65536 fails, and only the float accepts a fraction or an exponent, as in 1e2 for 100.
TEST(ParseNumberTest, EachTypeKeepsItsOwnRangeAndForm) {
    std::uint16_t port = 0;
    EXPECT_TRUE(ParseNumber("65535", port));
    EXPECT_EQ(port, 65535);
    EXPECT_FALSE(ParseNumber("65536", port));
    EXPECT_FALSE(ParseNumber("-1", port)) << "no sign for an unsigned number";

    float seconds = 0.0f;
    EXPECT_TRUE(ParseNumber("0.25", seconds));
    EXPECT_EQ(seconds, 0.25f);
    EXPECT_TRUE(ParseNumber("1e2", seconds));
    EXPECT_EQ(seconds, 100.0f);
    EXPECT_FALSE(ParseNumber("0.25s", seconds));
    EXPECT_FALSE(ParseNumber(".", seconds));
}

}  // namespace
