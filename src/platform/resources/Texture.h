// A picture loaded from a .png resource: its size and RGBA pixels, for textures and sprites.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture : public Asset {
public:
    Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels);

    // Decodes PNG bytes; fails for anything else, and for a picture over the settings
    // "picture_max_bytes" (default 8 MiB) or "picture_max_pixels" (default 2048 x 2048), which are
    // checked before the decoder allocates anything.
    static Result<std::shared_ptr<Texture>> Read(std::string path, std::string_view bytes);

    // The pixels as PNG bytes; nothing when the encoder fails.
    std::optional<std::string> EncodePng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Rows from the top, 4 bytes per pixel (R, G, B, A).
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace platform
