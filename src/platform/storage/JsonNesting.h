// A guard for the readers of JSON files: copying, comparing or printing a parsed value recurses
// once per level of nesting, so text nested deeper than kMaxJsonNesting is refused before it is
// parsed.
#pragma once

#include <string_view>

namespace platform {

inline constexpr int kMaxJsonNesting = 1000;

// True when arrays and objects in text nest deeper than kMaxJsonNesting. Brackets inside strings
// do not count; exact for well-formed JSON, which is all the parser accepts anyway.
bool NestsTooDeep(std::string_view text);

}  // namespace platform
