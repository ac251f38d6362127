// Lines of a text as drawn: "\n" breaks a line, and with wrapping on, words move to the next line
// when the line would be wider than the rect. Widths and heights are in the units of the font
// size (canvas units for the UI, pixels when drawing).
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextLine {
    std::string_view text;  // points into the laid-out text
    float width = 0.0f;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    glm::vec2 size{0.0f};  // the widest line, and the lines' height together
};

// maxWidth <= 0 or wrap off: only "\n" breaks. `out` is reused, so a steady text lays out without
// allocating; its lines point into `text`, which must outlive them. Without a font every line
// is empty and the size 0.
void LayOutText(std::string_view text, int fontSize, bool wrap, float maxWidth, TextBlock& out);

// The size the text would take, at the width (0: unlimited).
glm::vec2 MeasureText(std::string_view text, int fontSize, bool wrap = false, float maxWidth = 0);

}  // namespace platform
