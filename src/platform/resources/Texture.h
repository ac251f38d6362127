// A picture loaded from a .png resource: its size and RGBA pixels, for textures and sprites.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <mutex>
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
    // Checks what Read checks from the header alone and keeps the file: the pixels are decoded
    // when first asked for, so a picture nothing draws (a headless run) costs only its file.
    static Result<std::shared_ptr<Texture>> Open(std::string path, std::string bytes);

    // The pixels as PNG bytes; nothing when the encoder fails.
    std::optional<std::string> EncodePng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Rows from the top, 4 bytes per pixel (R, G, B, A). Empty when an opened file's data does not
    // decode after all (logged once).
    const std::vector<std::uint8_t>& Pixels() const;

private:
    int m_width;
    int m_height;
    mutable std::string m_file;  // an opened file's PNG bytes until they are decoded
    mutable std::once_flag m_decoded;
    mutable std::vector<std::uint8_t> m_pixels;
};

}  // namespace platform
