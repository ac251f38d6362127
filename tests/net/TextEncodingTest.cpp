// UTF-8 and UTF-16 at the edges of every sequence length: the first and last code point each
// length holds, the overlong, surrogate and out-of-range forms just past them, cut sequences.
#include "net/codec/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Net::AsBytes;

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

// The expected text for a sequence that is replaced in several parts, one U+FFFD for each.
std::string Bad(int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += kBad;
    return out;
}

TEST(TextEncoding, Utf8IsKeptWhereValidAndEachMalformedPartReplaced) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // A cut sequence whose bytes were right so far is one malformed part, so E4 B8 gives one
    // replacement. Where the second byte can't follow the first, the first byte is a part alone
    // and each stray continuation byte is another: E0 9F BF gives three and F0 8F BF BF four. The
    // literal with FF is split in two because "cd" would otherwise be read as more hex digits of
    // the escape.
    const Case cases[] = {
        {"", ""},
        {"a", "a"},
        {"abcdefghijklmnopq", "abcdefghijklmnopq"},
        {"\x7F", "\x7F"},
        {"\xC2\x80", "\xC2\x80"},          // U+0080
        {"\xC1\xBF", Bad(2)},              // overlong U+007F
        {"\xDF\xBF", "\xDF\xBF"},          // U+07FF
        {"\xE0\xA0\x80", "\xE0\xA0\x80"},  // U+0800
        {"\xE0\x9F\xBF", Bad(3)},          // overlong U+07FF
        {"\xED\x9F\xBF", "\xED\x9F\xBF"},  // U+D7FF
        {"\xED\xA0\x80", Bad(3)},          // a surrogate
        {"\xEF\xBF\xBF", "\xEF\xBF\xBF"},  // U+FFFF
        {kBad, kBad},
        {"\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},  // U+10000
        {"\xF0\x8F\xBF\xBF", Bad(4)},              // overlong U+FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF
        {"\xF4\x90\x80\x80", Bad(4)},              // past U+10FFFF
        {"\xF5\x80", Bad(2)},
        {"\xE4\xB8", Bad(1)},  // cut short
        {"\xE4\xB8x", kBad + "x"},
        {"ab\xFF"
         "cd",
         "ab" + kBad + "cd"},
        {"\x80", Bad(1)},
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Net::DecodeUtf8(AsBytes(c.bytes)), c.text) << testing::PrintToString(c.bytes);
    }
}

TEST(TextEncoding, Utf16PairsAndLoneSurrogates) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // Valid text has to survive both directions. Code points above U+FFFF become two units: for
    // U+1F600 the offset 0xF600 splits into 0x3D and 0x200, giving D83D and DE00.
    const Case cases[] = {
        {"", u""},
        {"a", u"a"},
        {"ab\xE4\xB8\xAD", u"ab\u4E2D"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x90\x80\x80", u"\U00010000"},
        {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Net::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Net::Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
    // Tested in one direction only, since the replacement character can't be turned back into the
    // bad byte.
    EXPECT_EQ(Net::Utf8ToUtf16("a\xFF"), u"a\uFFFD");
    const std::pair<std::u16string, std::string> lone[] = {
        {std::u16string{0xD800}, kBad},
        {std::u16string{0xDFFF, u'a'}, kBad + "a"},
        {std::u16string{u'a', 0xDBFF}, "a" + kBad},
        {std::u16string{0xD83D, u'x'}, kBad + "x"},
        {std::u16string{0xDC00, 0xD800}, Bad(2)},
    };
    for (const auto& [units, text] : lone)
        EXPECT_EQ(Net::Utf16ToUtf8(units), text) << text;
}

TEST(TextEncoding, WhiteSpaceIsTheUnicodeSetOfThePlane) {
    const std::vector<char16_t> space = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,
                                         0x85,   0xA0,   0x1680, 0x2000, 0x2005, 0x200A,
                                         0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    // Mostly the direct neighbours of the white space above, such as 0x08 and 0x0E around 0x09 to
    // 0x0D, so a range that is one too wide is caught. 0x200B and 0xFEFF are invisible but don't
    // count as white space.
    const std::vector<char16_t> other = {0x00,   0x08,   0x0E,   0x1F,   0x21,   u'a',
                                         0x84,   0x86,   0x9F,   0xA1,   0x167F, 0x1681,
                                         0x1FFF, 0x200B, 0x2027, 0x202A, 0x202E, 0x2030,
                                         0x205E, 0x2060, 0x2FFF, 0x3001, 0xFEFF};
    // The cast makes a failure print the unit as a hex number instead of a character.
    for (char16_t u : space)
        EXPECT_TRUE(Net::IsWhiteSpace(u)) << std::hex << int(u);
    for (char16_t u : other)
        EXPECT_FALSE(Net::IsWhiteSpace(u)) << std::hex << int(u);
}

TEST(TextEncoding, StrippingDropsEveryNulThenTrimsBothEnds) {
    // The NULs have to go first: in the fourth case one stands before the leading space and one
    // after the tab, and trimming first would stop at them. White space between other characters
    // stays, as in "a b". The strings with NULs carry their length because the constructor would
    // otherwise end at the first one.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u"x", u"x"},
        {std::u16string(u"\0 a\0b \t\0", 8), u"ab"},
        {u"\u3000a b\u2029", u"a b"},
        {std::u16string(u"\0\0", 2), u""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Net::StripNulsAndTrim(in), out);
}

}  // namespace
