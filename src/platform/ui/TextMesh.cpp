/*
 * Builds a text's vertices as one quad per code point and runs the object's enabled modifiers over
 * them. BuildTextMesh lays the text out at screen pixel size, walks the UTF-8 bytes alongside the
 * laid-out lines, and converts each quad back to the rect's local units. Code points that show
 * nothing still get a quad, so code point n starts at vertex 6n.
 */
#include "platform/ui/TextMesh.h"

#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Length of a UTF-8 sequence from its lead byte; a stray continuation byte counts as 1, so the
// walk always advances.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

float PrefixWidth(TTF_Font* font, std::string_view line, std::size_t bytes, std::string& scratch) {
    if (bytes == 0) return 0.0f;
    // Copied because TTF_SizeUTF8 needs a terminated string, which a view into the line is not;
    // scratch is reused between calls.
    scratch.assign(line.substr(0, bytes));
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
    return float(w);
}

}  // namespace

void BuildTextMesh(const Text& text, glm::vec2 rectSize, float scale, std::vector<UiVertex>& out) {
    out.clear();
    // Font size 30 at scale 1.5 is laid out at 45 pixels; the floor of 1 keeps tiny scales from
    // asking for size 0.
    int pixelSize = std::max(1, int(std::lround(float(text.m_fontSize) * scale)));
    TextBlock block;
    LayOutText(text.m_text, pixelSize, text.m_wrap, text.m_wrap ? rectSize.x * scale : 0.0f, block);
    TTF_Font* font = Font::At(pixelSize);
    glm::vec2 picture(std::ceil(block.size.x), std::ceil(block.size.y));
    if (!font || block.lines.empty() || picture.x <= 0.0f || picture.y <= 0.0f) return;
    // Where the picture sits in the rect, as the renderer places it.
    glm::vec2 half = rectSize * 0.5f, size = picture / scale;
    // Relies on the order of TextAlignment, three columns per row: MiddleRight is 5, so column 2
    // and row 1.
    int column = int(text.m_alignment) % 3, row = int(text.m_alignment) / 3;
    float left = column == 0 ? -half.x : column == 1 ? -size.x * 0.5f : half.x - size.x;
    float top = row == 0 ? half.y : row == 1 ? size.y * 0.5f : -half.y + size.y;
    auto quad = [&](float x0, float x1, std::size_t line) {
        float y0 = float(line) * block.lineHeight, y1 = y0 + block.lineHeight;
        auto vertex = [&](float px, float py) {
            return UiVertex{{left + px / scale, top - py / scale},
                            {px / picture.x, py / picture.y},
                            text.m_color};
        };
        UiVertex bl = vertex(x0, y1), br = vertex(x1, y1), tr = vertex(x1, y0), tl = vertex(x0, y0);
        out.insert(out.end(), {bl, br, tr, bl, tr, tl});
    };
    std::string scratch;
    std::string_view whole = text.m_text;
    std::size_t line = 0;
    for (std::size_t at = 0; at < whole.size();) {
        std::size_t length =
            std::min(CodePointLength(static_cast<unsigned char>(whole[at])), whole.size() - at);
        // Moves on once the next line starts at or before this byte. The subtraction needs each
        // line's text to be a view into m_text itself.
        while (line + 1 < block.lines.size() &&
               std::size_t(block.lines[line + 1].text.data() - whole.data()) <= at)
            ++line;
        const TextLine& l = block.lines[line];
        std::size_t start = std::size_t(l.text.data() - whole.data());
        float x0 = column == 0   ? 0.0f
                   : column == 1 ? std::floor((picture.x - l.width) / 2)
                                 : picture.x - l.width;
        if (at >= start && at < start + l.text.size()) {
            // Both edges are measured widths of the line's prefixes, so neighbouring quads meet
            // exactly and no rounding error adds up along the line.
            quad(x0 + PrefixWidth(font, l.text, at - start, scratch),
                 x0 + PrefixWidth(font, l.text, at - start + length, scratch), line);
        } else {
            quad(x0 + l.width, x0 + l.width, line);  // a line break or a space dropped by wrapping
        }
        at += length;
    }
}

bool HasTextMeshModifier(const Text& text) {
    for (const auto& component : text.GetGameObject().Components())
        if (ComponentAs<TextMeshModifier>(component.get()) && component->IsActiveAndEnabled())
            return true;
    return false;
}

bool ModifyTextMesh(const Text& text, std::vector<UiVertex>& vertices) {
    bool any = false;
    for (const auto& component : text.GetGameObject().Components()) {
        auto* modifier = ComponentAs<TextMeshModifier>(component.get());
        if (!modifier || !component->IsActiveAndEnabled()) continue;
        // Modifiers run in component order, each on the vertices the one before it left.
        modifier->ModifyMesh(vertices);
        any = true;
    }
    return any;
}

}  // namespace platform
