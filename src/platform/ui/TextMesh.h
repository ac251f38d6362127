// A text widget's vertex stream, for components that reshape a text as it is drawn (letter
// spacing, a colour gradient). Every character (UTF-8 code point) of the text has 6 vertices,
// two triangles (bottom-left, bottom-right, top-right; bottom-left, top-right, top-left), in the
// order of the text, line breaks included (a line break's quad has no width, at its line's end).
// Positions are the widget's local units, centred on its rect; uvs point into the text's picture.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace platform {

class Text;

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};  // 0..1 channels
};

inline constexpr int kVerticesPerCharacter = 6;

// Implemented by a component on the text's object: it rewrites the vertices each time the text
// is drawn, while it is enabled and active; several run in the order they were added.
class TextMeshModifier {
public:
    virtual void ModifyMesh(std::vector<UiVertex>& vertices) = 0;

protected:
    ~TextMeshModifier() = default;
};

// The text laid out in a rect of rectSize (local units) at `scale` pixels per unit, as the
// renderer draws it, into `out` (reused). Empty without a font.
void BuildTextMesh(const Text& text, glm::vec2 rectSize, float scale, std::vector<UiVertex>& out);

// Runs the enabled modifiers on the text's object; false (vertices untouched) when it has none.
bool ModifyTextMesh(const Text& text, std::vector<UiVertex>& vertices);
bool HasTextMeshModifier(const Text& text);

}  // namespace platform
