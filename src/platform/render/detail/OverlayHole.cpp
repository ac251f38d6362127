#include "platform/render/detail/OverlayHole.h"

#include "platform/resources/Material.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// Kept clear of the hole's rim, so that rounding in the shader cannot leave a pixel out that it
// would have tinted.
constexpr float kMargin = 1.0f;

}  // namespace

std::optional<Box> ClearHole(HoleShape shape, const MaterialParameters& parameters) {
    glm::vec4 center4 = parameters.Vector("_Center", glm::vec4(0.0f));
    glm::vec2 center(center4.x, center4.y);
    glm::vec2 half(0.0f);
    if (shape == HoleShape::Rect) {
        // The shader's rounded rect: corners of radius min(48, the smaller half).
        glm::vec2 rect(parameters.Float("_SliderX", 0.0f), parameters.Float("_SliderY", 0.0f));
        float corner = std::min(48.0f, std::min(rect.x, rect.y));
        half = rect - corner * (1.0f - std::sqrt(0.5f));
    } else {
        half = glm::vec2(parameters.Float("_Slider", 0.0f) * std::sqrt(0.5f));
    }
    half -= kMargin;
    if (half.x <= 0.0f || half.y <= 0.0f) return std::nullopt;
    return Box{center - half, center + half};
}

std::size_t StripsAround(Box outer, Box hole, std::array<Box, 4>& strips) {
    glm::vec2 low = glm::clamp(hole.low, outer.low, outer.high);
    glm::vec2 high = glm::clamp(hole.high, outer.low, outer.high);
    std::size_t count = 0;
    auto add = [&](glm::vec2 a, glm::vec2 b) {
        if (b.x > a.x && b.y > a.y) strips[count++] = {a, b};
    };
    if (high.x <= low.x || high.y <= low.y) {
        add(outer.low, outer.high);
        return count;
    }
    add({outer.low.x, high.y}, outer.high);
    add(outer.low, {outer.high.x, low.y});
    add({outer.low.x, low.y}, {low.x, high.y});
    add({high.x, low.y}, {outer.high.x, high.y});
    return count;
}

}  // namespace platform::detail
