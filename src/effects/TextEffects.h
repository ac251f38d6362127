// Effects that reshape a text's vertices as it is drawn: extra letter spacing, and a vertical
// colour gradient with a movable middle.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class ComponentRegistry;
}

// Moves the k-th character of each line (from 0) right by k times _textSpacing.
class TextSpacing : public platform::Component, public platform::TextMeshModifier {
public:
    float _textSpacing = 0.0f;

    void ModifyMesh(std::vector<platform::UiVertex>& vertices) override;
    // The same on the vertices of `text` (lines split at "\n").
    static void Space(const std::string& text, float spacing,
                      std::vector<platform::UiVertex>& vertices);
};

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;

    // Per channel a + (b - a) t, t clamped to 0..1, cut to a whole byte.
    static Rgba8 Lerp(Rgba8 from, Rgba8 to, float t);
};

// Bottom to top: bottomColor, the colour halfway between both at `center`, topColor; `center` 0
// or 1 paints the whole text in bottomColor or topColor.
class UICustomTextGradient : public platform::Component, public platform::TextMeshModifier {
public:
    Rgba8 topColor;
    Rgba8 bottomColor;
    float center = 0.5f;

    void ModifyMesh(std::vector<platform::UiVertex>& vertices) override;
    // The colour at t (0 the lowest vertex, 1 the highest).
    Rgba8 ColorAt(float t) const;
};

void RegisterTextEffects(platform::ComponentRegistry& registry);
