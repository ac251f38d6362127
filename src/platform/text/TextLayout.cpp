/*
 * Splits a text at "\n" into paragraphs, wraps each into lines measured with the font, and sums up
 * the block's size. Lines are views into the caller's text, and only measuring copies characters.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform {
namespace {

// SDL2_ttf needs a null-terminated string, which a view does not promise, so the text is copied
// into scratch, whose capacity is reused.
float Width(TTF_Font* font, std::string_view text, std::string& scratch) {
    if (text.empty()) return 0.0f;
    scratch.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
    return float(w);
}

// One paragraph (no "\n") into lines no wider than maxWidth where the words allow.
void Wrap(TTF_Font* font, std::string_view paragraph, float maxWidth, std::string& scratch,
          TextBlock& out) {
    std::size_t start = 0;
    while (true) {
        std::string_view rest = paragraph.substr(start);
        float whole = Width(font, rest, scratch);
        if (maxWidth <= 0.0f || whole <= maxWidth) {
            out.lines.push_back({rest, whole});
            return;
        }
        // The longest run of whole words that fits; a single long word stands alone.
        std::size_t end = 0, space = rest.find(' ');
        float fitted = 0.0f;
        // With maxWidth 50 and "aa bb cc", where "aa" is 20 wide, "aa bb" 45 and the whole 70, end
        // moves to 2 and then 5, giving the lines "aa bb" and "cc".
        while (space != std::string_view::npos) {
            float w = Width(font, rest.substr(0, space), scratch);
            if (w > maxWidth && end > 0) break;
            end = space;
            fitted = w;
            if (w > maxWidth) break;
            space = rest.find(' ', space + 1);
        }
        // There is no space to break at, so the rest stays whole although it is too wide.
        if (end == 0) {
            out.lines.push_back({rest, whole});
            return;
        }
        out.lines.push_back({rest.substr(0, end), fitted});
        start += end;
        // Spaces at the break are dropped so that the next line starts with a word.
        while (start < paragraph.size() && paragraph[start] == ' ')
            ++start;
    }
}

}  // namespace

void LayOutText(std::string_view text, int fontSize, bool wrap, float maxWidth, TextBlock& out) {
    out.lines.clear();
    out.size = {0.0f, 0.0f};
    out.lineHeight = 0.0f;
    TTF_Font* font = Font::At(fontSize);
    if (!font) return;
    thread_local std::string scratch;
    out.lineHeight = float(TTF_FontLineSkip(font));
    std::size_t start = 0;
    // An empty paragraph still yields a line, so "a\n" is two lines high.
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        Wrap(font, paragraph, wrap ? maxWidth : 0.0f, scratch, out);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (const TextLine& line : out.lines)
        out.size.x = std::max(out.size.x, line.width);
    out.size.y = out.lineHeight * float(out.lines.size());
}

glm::vec2 MeasureText(std::string_view text, int fontSize, bool wrap, float maxWidth) {
    TextBlock block;
    LayOutText(text, fontSize, wrap, maxWidth, block);
    return block.size;
}

}  // namespace platform
