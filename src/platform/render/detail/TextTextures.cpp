/*
 * Rasterises laid-out text into a CPU pixel buffer and uploads it as one texture, kept under the
 * address of its Text. Get compares the stored inputs with the wanted ones and lets Make rebuild
 * the picture on a difference. Sweep belongs after a frame's calls to Get: it drops the entries
 * that Get did not mark and clears the marks of the rest. The layout and pixel buffers are scratch
 * members shared by all texts, so their content holds only within one Make.
 */
#include "platform/render/detail/TextTextures.h"

#include "platform/render/detail/TextureCache.h"
#include "platform/text/Font.h"
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::detail {

TextTextures::~TextTextures() {
    for (auto& [text, entry] : m_entries)
        if (entry.picture.texture) glDeleteTextures(1, &entry.picture.texture);
}

const TextPicture& TextTextures::Get(const Text& text, int pixelSize, float wrapWidth) {
    // A new entry has pixelSize 0, so a first request with a positive size always reaches Make.
    // References into an unordered_map survive later insertions, so the returned picture stays
    // valid until Sweep erases its entry.
    Entry& entry = m_entries[&text];
    entry.used = true;
    int alignment = int(text.m_alignment);
    // Colour is not compared: the glyphs are white and are tinted when drawn, so a colour change
    // costs no new picture.
    if (entry.text != text.m_text || entry.pixelSize != pixelSize || entry.wrapWidth != wrapWidth ||
        entry.alignment != alignment) {
        entry.text = text.m_text;
        entry.pixelSize = pixelSize;
        entry.wrapWidth = wrapWidth;
        entry.alignment = alignment;
        Make(text, entry);
    }
    return entry.picture;
}

void TextTextures::Make(const Text& text, Entry& entry) {
    if (entry.picture.texture) glDeleteTextures(1, &entry.picture.texture);
    // Cleared before the early return below, so a text without font or area keeps texture 0 and
    // the deleted name is not deleted again.
    entry.picture = {};
    LayOutText(entry.text, entry.pixelSize, text.m_wrap, entry.wrapWidth, m_block);
    TTF_Font* font = Font::At(entry.pixelSize);
    int width = int(std::ceil(m_block.size.x)), height = int(std::ceil(m_block.size.y));
    if (!font || width <= 0 || height <= 0) return;
    m_pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    // Transparent pixels are white too. Linear filtering at a glyph's edge then mixes only alpha,
    // where black would leave a dark fringe.
    for (std::size_t i = 0; i < m_pixels.size(); i += 4)
        m_pixels[i] = m_pixels[i + 1] = m_pixels[i + 2] = 255;
    int column = entry.alignment % 3;  // left, centre, right
    std::string line;
    for (std::size_t row = 0; row < m_block.lines.size(); ++row) {
        const TextLine& l = m_block.lines[row];
        if (l.text.empty()) continue;
        line.assign(l.text);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
        if (!surface) continue;
        // The fixed format puts alpha in the top byte of each 32-bit pixel, which the shift by 24
        // below relies on.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!argb) continue;
        int x0 = column == 0 ? 0 : column == 1 ? (width - argb->w) / 2 : width - argb->w;
        // Taken from the row number, so skipped empty lines still take up their height: row 3 at a
        // line height of 18.5 starts at 55.
        int y0 = int(float(row) * m_block.lineHeight);
        for (int y = 0; y < argb->h && y0 + y < height; ++y) {
            // The pitch counts bytes and may include padding, so rows are stepped in bytes before
            // the cast.
            const auto* src = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= width) continue;
                m_pixels[(std::size_t(y0 + y) * std::size_t(width) + std::size_t(tx)) * 4 + 3] =
                    std::uint8_t(src[x] >> 24);
            }
        }
        SDL_FreeSurface(argb);
    }
    entry.picture.texture = TextureCache::Upload(width, height, m_pixels.data(), false, false);
    entry.picture.size = {width, height};
}

void TextTextures::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->second.used) {
            if (it->second.picture.texture) glDeleteTextures(1, &it->second.picture.texture);
            // erase returns the next entry, so the loop must not advance again here.
            it = m_entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace platform::detail
