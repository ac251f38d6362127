// Reading a number that must be the whole of a text: no leading '+', spaces or trailing
// characters, as the command line, the settings, the tables and the scripts all want it.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace platform {

// True when the whole of text is one number of T, which is then in out. On false, out may hold
// the number a leading part of text spelled.
template <class T>
[[nodiscard]] bool ParseNumber(std::string_view text, T& out) {
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, out);
    return error == std::errc() && end == last;
}

}  // namespace platform
