/*
 * Checks that NestsTooDeep accepts kMaxJsonNesting levels, refuses one more, and ignores brackets
 * inside strings.
 */
#include "platform/storage/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

using platform::kMaxJsonNesting;
using platform::NestsTooDeep;

namespace {

std::string Nested(int levels, const std::string& inside = "") {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

}  // namespace

TEST(JsonNesting, OnlyBracketsOutsideStringsCount) {
    std::string brackets(2 * kMaxJsonNesting, '[');
    struct Case {
        std::string text;
        bool tooDeep;
    };
    // An object counts as a level just like an array. In the last two rows an escaped quote does
    // not end the string, but a quote after an escaped backslash does, so the array behind it is
    // one level too many.
    const Case cases[] = {
        {Nested(kMaxJsonNesting), false},
        {Nested(kMaxJsonNesting + 1), true},
        {"{\"a\":" + Nested(kMaxJsonNesting - 1) + "}", false},
        {"{\"a\":" + Nested(kMaxJsonNesting) + "}", true},
        {"{\"" + brackets + "\": \"" + brackets + "\"}", false},
        {Nested(kMaxJsonNesting, "\"\\\"" + brackets + "\\\\\""), false},
        {Nested(kMaxJsonNesting, "\"\\\\\"," + Nested(1)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(NestsTooDeep(c.text), c.tooDeep);
    }
}
