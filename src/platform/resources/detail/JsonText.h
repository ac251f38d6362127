// Parsing resource JSON with errors that name the line and column, and typed value readers that
// say what form they expected.
#pragma once

#include "platform/Color.h"
#include "platform/Result.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace platform {

// Parses text; malformed JSON fails with "line L, column C: reason" (a number beyond double range,
// or nesting deeper than kMaxJsonNesting: "invalid JSON: reason").
Result<nlohmann::json> ParseJsonText(std::string_view text);

// Each reads one value into out; on the wrong form it leaves out alone and fails with
// "expects <form>, got <what>".
Result<void> ReadJsonValue(const nlohmann::json& value, bool& out);
Result<void> ReadJsonValue(const nlohmann::json& value, int& out);
Result<void> ReadJsonValue(const nlohmann::json& value, float& out);
Result<void> ReadJsonValue(const nlohmann::json& value, std::string& out);
Result<void> ReadJsonValue(const nlohmann::json& value, glm::vec2& out);
Result<void> ReadJsonValue(const nlohmann::json& value, glm::vec3& out);
// [r, g, b] or [r, g, b, a], channels 0..1.
Result<void> ReadJsonValue(const nlohmann::json& value, Color& out);

// A JSON pointer token for a member name or an index ("/" and "~" escaped).
std::string JsonPointerToken(std::string_view name);

}  // namespace platform
