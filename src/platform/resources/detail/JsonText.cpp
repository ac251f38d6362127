#include "platform/resources/detail/JsonText.h"

#include "platform/Log.h"
#include "platform/storage/JsonNesting.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

std::string Describe(const nlohmann::json& value) {
    if (value.is_number_float()) return fmt::format("number {}", value.get<double>());
    if (value.is_number()) return fmt::format("number {}", value.dump());
    if (value.is_string()) return fmt::format("string {}", value.dump());
    if (value.is_array() || value.is_object()) {
        std::string text = value.dump();
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        return fmt::format("{} {}", value.type_name(), text);
    }
    return value.type_name();
}

bool Expected(std::string_view form, const nlohmann::json& value, std::string& error) {
    error = fmt::format("expects {}, got {}", form, Describe(value));
    return false;
}

template <int N>
bool ReadFloats(const nlohmann::json& value, float (&out)[N], int minimum, std::string_view form,
                std::string& error) {
    if (!value.is_array() || value.size() < size_t(minimum) || value.size() > size_t(N))
        return Expected(form, value, error);
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return Expected(form, value, error);
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
    if (NestsTooDeep(text)) {
        error = fmt::format("invalid JSON: arrays and objects nested deeper than {} levels",
                            kMaxJsonNesting);
        return std::nullopt;
    }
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
        error = fmt::format("line {}, column {}: invalid JSON: {}", line, column, reason);
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number beyond double range ("number overflow parsing '1e309'") carries no place.
        std::string reason = e.what();
        if (size_t bracket = reason.find("] "); bracket != reason.npos)
            reason.erase(0, bracket + 2);
        error = fmt::format("invalid JSON: {}", reason);
        return std::nullopt;
    }
}

bool ReadJsonValue(const nlohmann::json& value, bool& out, std::string& error) {
    if (!value.is_boolean()) return Expected("a bool", value, error);
    out = value.get<bool>();
    return true;
}

bool ReadJsonValue(const nlohmann::json& value, int& out, std::string& error) {
    constexpr auto kMin = double(std::numeric_limits<int>::min());
    constexpr auto kMax = double(std::numeric_limits<int>::max());
    if (value.is_number_integer() && value.get<double>() >= kMin && value.get<double>() <= kMax) {
        out = value.get<int>();
        return true;
    }
    // 3.0 is an integer written with a fraction; 3.5 is not.
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (std::trunc(number) == number && number >= kMin && number <= kMax) {
            out = int(number);
            return true;
        }
    }
    return Expected("an integer", value, error);
}

bool ReadJsonValue(const nlohmann::json& value, float& out, std::string& error) {
    if (!value.is_number()) return Expected("a number", value, error);
    out = value.get<float>();
    return true;
}

bool ReadJsonValue(const nlohmann::json& value, std::string& out, std::string& error) {
    if (!value.is_string()) return Expected("a string", value, error);
    out = value.get<std::string>();
    return true;
}

bool ReadJsonValue(const nlohmann::json& value, glm::vec2& out, std::string& error) {
    float v[2];
    if (!ReadFloats(value, v, 2, "a vec2 [x, y]", error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadJsonValue(const nlohmann::json& value, glm::vec3& out, std::string& error) {
    float v[3];
    if (!ReadFloats(value, v, 3, "a vec3 [x, y, z]", error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadJsonValue(const nlohmann::json& value, Color& out, std::string& error) {
    float v[4] = {0, 0, 0, 1};
    if (!ReadFloats(value, v, 3, "a colour [r, g, b] or [r, g, b, a]", error)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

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
