/*
 * Turns resource text into JSON values and reads single values into C++ types, reporting trouble
 * as a Failure with a readable reason. ParseJsonText catches the parser's exceptions and rewrites
 * their text. The typed readers check a value's kind before converting it and share Expected for
 * their message; the vector and colour readers get there through ReadFloats. No reader knows where
 * its value sits in the document, so the caller adds that place.
 */
#include "platform/resources/detail/JsonText.h"

#include "platform/Log.h"
#include "platform/storage/JsonNesting.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// The value as a message shows it: its kind, then its text. A bool or null falls through to the
// type name alone.
std::string Describe(const nlohmann::json& value) {
    if (value.is_number_float()) return fmt::format("number {}", value.get<double>());
    if (value.is_number()) return fmt::format("number {}", value.dump());
    if (value.is_string()) return fmt::format("string {}", value.dump());
    if (value.is_array() || value.is_object()) {
        std::string text = value.dump();
        // Text of 41 bytes or more becomes 37 plus the dots, 40 in all.
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        return fmt::format("{} {}", value.type_name(), text);
    }
    return value.type_name();
}

Failure Expected(std::string_view form, const nlohmann::json& value) {
    return Fail(fmt::format("expects {}, got {}", form, Describe(value)));
}

// N is the largest element count accepted and minimum the smallest. A shorter array leaves the
// remaining elements as the caller set them. A bad element can be met after earlier ones were
// written, so callers pass a local buffer and copy it on success.
template <int N>
Result<void> ReadFloats(const nlohmann::json& value, float (&out)[N], int minimum,
                        std::string_view form) {
    if (!value.is_array() || value.size() < size_t(minimum) || value.size() > size_t(N))
        return Expected(form, value);
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return Expected(form, value);
        out[i] = value[i].get<float>();
    }
    return {};
}

}  // namespace

Result<nlohmann::json> ParseJsonText(std::string_view text) {
    if (NestsTooDeep(text))
        return Fail(fmt::format("invalid JSON: arrays and objects nested deeper than {} levels",
                                kMaxJsonNesting));
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        int line = 1, column = 1;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = e.what();
        // nlohmann prefixes "[json.exception.parse_error.101] parse error at line L, column C: ".
        if (size_t colon = reason.find(": "); colon != reason.npos) reason.erase(0, colon + 2);
        return Fail(fmt::format("line {}, column {}: invalid JSON: {}", line, column, reason));
    } catch (const nlohmann::json::exception& e) {
        // A number beyond double range ("number overflow parsing '1e309'") carries no place.
        std::string reason = e.what();
        if (size_t bracket = reason.find("] "); bracket != reason.npos)
            reason.erase(0, bracket + 2);
        return Fail(fmt::format("invalid JSON: {}", reason));
    }
}

Result<void> ReadJsonValue(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return Expected("a bool", value);
    out = value.get<bool>();
    return {};
}

Result<void> ReadJsonValue(const nlohmann::json& value, int& out) {
    constexpr auto kMin = double(std::numeric_limits<int>::min());
    constexpr auto kMax = double(std::numeric_limits<int>::max());
    // The comparison is made in double, which holds a 32-bit int exactly, so 3000000000 is refused
    // instead of being narrowed by get<int>.
    if (value.is_number_integer() && value.get<double>() >= kMin && value.get<double>() <= kMax) {
        out = value.get<int>();
        return {};
    }
    // 3.0 is an integer written with a fraction; 3.5 is not.
    if (value.is_number_float()) {
        double number = value.get<double>();
        // The range test must come before the cast: converting a double that int cannot hold is
        // undefined.
        if (std::trunc(number) == number && number >= kMin && number <= kMax) {
            out = int(number);
            return {};
        }
    }
    return Expected("an integer", value);
}

Result<void> ReadJsonValue(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return Expected("a number", value);
    out = value.get<float>();
    return {};
}

Result<void> ReadJsonValue(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return Expected("a string", value);
    out = value.get<std::string>();
    return {};
}

Result<void> ReadJsonValue(const nlohmann::json& value, glm::vec2& out) {
    float v[2];
    if (Result<void> read = ReadFloats(value, v, 2, "a vec2 [x, y]"); !read.Ok()) return read;
    out = {v[0], v[1]};
    return {};
}

Result<void> ReadJsonValue(const nlohmann::json& value, glm::vec3& out) {
    float v[3];
    if (Result<void> read = ReadFloats(value, v, 3, "a vec3 [x, y, z]"); !read.Ok()) return read;
    out = {v[0], v[1], v[2]};
    return {};
}

Result<void> ReadJsonValue(const nlohmann::json& value, Color& out) {
    // Alpha starts at 1, so [r, g, b] gives an opaque colour.
    float v[4] = {0, 0, 0, 1};
    if (Result<void> read = ReadFloats(value, v, 3, "a colour [r, g, b] or [r, g, b, a]");
        !read.Ok())
        return read;
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

// Escapes in a single pass, so the '~' of an inserted "~1" is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string JsonPointerToken(std::string_view name) {
    std::string token;
    for (char c : name) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

}  // namespace platform
