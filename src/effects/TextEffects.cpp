/*
 * Changes the vertices of a laid-out text in place. TextSpacing shifts characters sideways by
 * their position in the line, and UICustomTextGradient recolours vertices by their height. Both
 * work through ModifyMesh, with the arithmetic in functions that need no scene: Space, ColorAt and
 * Rgba8::Lerp. The FieldReader at the top lets the gradient's colours be read from files.
 */
#include "effects/TextEffects.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace platform {

// An 8-bit colour in files: [r, g, b, a], each 0..255.
template <>
struct FieldReader<Rgba8> {
    static Result<void> Read(const nlohmann::json& value, Rgba8& out, const FileObjects&) {
        if (!value.is_array() || value.size() != 4 ||
            !std::all_of(value.begin(), value.end(), [](const nlohmann::json& channel) {
                // The type test has to come first, because get<int>() throws on a value such as a
                // string. A number written as 255.0 is refused, since it is not stored as an
                // integer. On failure `out` keeps its old value.
                return channel.is_number_integer() && channel.get<int>() >= 0 &&
                       channel.get<int>() <= 255;
            }))
            return Fail("expects [r, g, b, a] with whole numbers 0..255, got " + value.dump());
        out = {value[0].get<std::uint8_t>(), value[1].get<std::uint8_t>(),
               value[2].get<std::uint8_t>(), value[3].get<std::uint8_t>()};
        return {};
    }
};

}  // namespace platform

namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. An "é", stored as 0xC3
// 0xA9, thus counts once, at 0xC3.
bool StartsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

glm::vec4 ToFloat(Rgba8 c) {
    return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

}  // namespace

void TextSpacing::ModifyMesh(std::vector<platform::UiVertex>& vertices) {
    const auto* text = GetGameObject().GetComponent<platform::Text>();
    if (!text) {
        platform::Log::Error("Missing Text component");
        return;
    }
    Space(text->m_text, _textSpacing, vertices);
}

// Walks the text and the vertices in step, one group of kVerticesPerCharacter for each code point,
// line breaks included. With spacing 2, "ab\ncd" moves a by 0, b by 2, c by 0 and d by 2.
void TextSpacing::Space(const std::string& text, float spacing,
                        std::vector<platform::UiVertex>& vertices) {
    std::size_t vertex = 0;
    int k = 0;  // the character's place in its line
    for (char byte : text) {
        if (!StartsCodePoint(byte)) continue;
        // The mesh may hold fewer characters than the text. Stopping here keeps the writes below
        // inside the vector.
        if (vertex + platform::kVerticesPerCharacter > vertices.size()) return;
        if (byte == '\n') {
            k = 0;  // the break's own quad stays with the line it ends
        } else {
            for (std::size_t i = 0; i < std::size_t(platform::kVerticesPerCharacter); ++i)
                vertices[vertex + i].position.x += float(k) * spacing;
            ++k;
        }
        // A line break moves on too. Without that, every later line would shift the wrong quads.
        vertex += platform::kVerticesPerCharacter;
    }
}

Rgba8 Rgba8::Lerp(Rgba8 from, Rgba8 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        // The cast drops the fraction, so halfway from 0 to 255 is 127. The clamp on t keeps the
        // value between the two ends and so within a byte.
        return std::uint8_t(float(a) + (float(b) - float(a)) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

// The two end cases come first because the formulas below would divide by zero for them. With
// center 0.25, a t of 0.5 lies a third of the way from mid to topColor: 0.25 / 0.75. At t equal to
// center both halves meet in mid.
Rgba8 UICustomTextGradient::ColorAt(float t) const {
    if (center == 0.0f) return bottomColor;
    if (center == 1.0f) return topColor;
    Rgba8 mid = Rgba8::Lerp(bottomColor, topColor, 0.5f);
    if (t < center) return Rgba8::Lerp(bottomColor, mid, t / center);
    return Rgba8::Lerp(mid, topColor, (t - center) / (1.0f - center));
}

void UICustomTextGradient::ModifyMesh(std::vector<platform::UiVertex>& vertices) {
    // On an empty range minmax_element returns end iterators, which must not be read.
    if (vertices.empty()) return;
    auto [low, high] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const platform::UiVertex& a, const platform::UiVertex& b) {
                                return a.position.y < b.position.y;
                            });
    // Height is measured over the whole text, so several lines share one gradient instead of each
    // having its own.
    float minY = low->position.y, span = high->position.y - minY;
    for (platform::UiVertex& v : vertices) {
        // When all vertices lie at one height there is no span to divide by, and they take the
        // colour at 0.
        float t = span > 0.0f ? (v.position.y - minY) / span : 0.0f;
        // The vertex's former colour is replaced, alpha included.
        v.color = ToFloat(ColorAt(t));
    }
}

void RegisterTextEffects(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<TextSpacing>("TextSpacing", {Field("_textSpacing", &TextSpacing::_textSpacing)});
    registry.Add<UICustomTextGradient>("UICustomTextGradient",
                                       {Field("topColor", &UICustomTextGradient::topColor),
                                        Field("bottomColor", &UICustomTextGradient::bottomColor),
                                        Field("center", &UICustomTextGradient::center)});
}
