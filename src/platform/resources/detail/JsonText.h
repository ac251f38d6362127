// Parsing resource JSON with errors that name the line and column, and typed value readers that
// say what form they expected.
#pragma once

#include "platform/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Parses text; on malformed JSON returns nothing and sets error to "line L, column C: reason"
// (a number beyond double range, or nesting deeper than kMaxJsonNesting: "invalid JSON: reason").
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

// Each reads one value; on the wrong form it returns false, leaves out alone and sets error to
// "expects <form>, got <what>".
bool ReadJsonValue(const nlohmann::json& value, bool& out, std::string& error);
bool ReadJsonValue(const nlohmann::json& value, int& out, std::string& error);
bool ReadJsonValue(const nlohmann::json& value, float& out, std::string& error);
bool ReadJsonValue(const nlohmann::json& value, std::string& out, std::string& error);
bool ReadJsonValue(const nlohmann::json& value, glm::vec2& out, std::string& error);
bool ReadJsonValue(const nlohmann::json& value, glm::vec3& out, std::string& error);
// [r, g, b] or [r, g, b, a], channels 0..1.
bool ReadJsonValue(const nlohmann::json& value, Color& out, std::string& error);

// A JSON pointer token for a member name or an index ("/" and "~" escaped).
std::string JsonPointerToken(std::string_view name);

}  // namespace platform
