/*
 * Turns picture bytes into RGBA pixels and writes them back as PNG. Read and Open both start with
 * CheckHeader, which bounds the byte count and the declared size before any pixel is decoded. Read
 * then decodes at once, while Open keeps the file's bytes and leaves decoding to the first Pixels
 * call. EncodePng also goes through Pixels, so it works on either sort of texture.
 */
#include "platform/resources/Texture.h"

#include "platform/Log.h"
#include "platform/storage/Settings.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

namespace platform {
namespace {

// Both fit every shipped picture many times over; a declared size above them would cost a phone
// its memory before the decoder finds out whether the data is even there.
constexpr long long kDefaultMaxPixels = 2048LL * 2048;
constexpr long long kDefaultMaxBytes = 8LL << 20;

// Zero or a negative setting counts as unset, so a limit can be raised but not switched off this
// way.
long long Limit(const char* key, long long fallback) {
    long long limit = Settings::Current().GetInt(key, fallback);
    return limit > 0 ? limit : fallback;
}

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

struct Size {
    int width = 0;
    int height = 0;
};

// The size the header declares, when the bytes are a picture within the limits.
Result<Size> CheckHeader(std::string_view bytes) {
    long long maxBytes = Limit("picture_max_bytes", kDefaultMaxBytes);
    // The cast keeps its value because Limit returns only positive numbers here.
    if (bytes.size() > static_cast<unsigned long long>(maxBytes))
        return Fail("picture of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                    std::to_string(maxBytes) + " bytes (setting picture_max_bytes)");
    Size size;
    int channels = 0;
    // A header the decoder reads without a size (a bare "P6") is no picture either.
    if (bytes.size() > size_t(INT_MAX) ||
        !stbi_info_from_memory(Data(bytes), int(bytes.size()), &size.width, &size.height,
                               &channels) ||
        size.width < 1 || size.height < 1)
        return Fail("not a PNG image");
    long long maxPixels = Limit("picture_max_pixels", kDefaultMaxPixels);
    // Widened before multiplying, since 65536 x 65536 does not fit a 32-bit int. The limit is on
    // the product, not the sides: by default 4096 x 1024 passes and 2049 x 2048 is refused.
    if (static_cast<long long>(size.width) * size.height > maxPixels)
        return Fail("picture of " + std::to_string(size.width) + " x " +
                    std::to_string(size.height) + " pixels is over the limit of " +
                    std::to_string(maxPixels) + " pixels (setting picture_max_pixels)");
    return size;
}

// Bytes whose header passed CheckHeader as RGBA rows.
Result<std::vector<std::uint8_t>> Decode(std::string_view bytes) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels only reports what the file had.
    stbi_uc* pixels =
        stbi_load_from_memory(Data(bytes), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return Fail(std::string("cannot decode the PNG image: ") + stbi_failure_reason());
    // Four bytes per pixel with no row padding, so 2 x 3 pixels take 24 bytes. The copy lets the
    // decoder's own buffer be freed right after.
    std::vector<std::uint8_t> rgba(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return rgba;
}

}  // namespace

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(path)), m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

Result<std::shared_ptr<Texture>> Texture::Read(std::string path, std::string_view bytes) {
    Result<Size> size = CheckHeader(bytes);
    if (!size.Ok()) return Fail(size.Error());
    Result<std::vector<std::uint8_t>> rgba = Decode(bytes);
    if (!rgba.Ok()) return Fail(rgba.Error());
    return std::make_shared<Texture>(std::move(path), size.Value().width, size.Value().height,
                                     std::move(rgba).Value());
}

// Damage behind a good header goes unnoticed here; it shows up as an error log and empty pixels at
// the first Pixels call.
Result<std::shared_ptr<Texture>> Texture::Open(std::string path, std::string bytes) {
    Result<Size> size = CheckHeader(bytes);
    if (!size.Ok()) return Fail(size.Error());
    auto texture = std::make_shared<Texture>(std::move(path), size.Value().width,
                                             size.Value().height, std::vector<std::uint8_t>{});
    texture->m_file = std::move(bytes);
    return texture;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    // call_once makes concurrent first callers wait for one decode, so none sees half-filled
    // pixels.
    std::call_once(m_decoded, [this] {
        // Textures built with their pixels have no file bytes and keep what they were given.
        if (m_file.empty()) return;
        Result<std::vector<std::uint8_t>> decoded = Decode(m_file);
        if (decoded.Ok())
            m_pixels = std::move(decoded).Value();
        else
            Log::Error("picture \"{}\": {}", Path(), decoded.Error());
        // Swapping with an empty string releases the memory, which clear() need not do. This
        // happens after a failed decode too, as there is no second attempt.
        std::string().swap(m_file);
    });
    return m_pixels;
}

std::optional<std::string> Texture::EncodePng() const {
    std::string png;
    // Captures nothing so that it converts to the C callback type; the target string comes in
    // through out. It appends because the encoder may deliver its output in pieces.
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    const std::vector<std::uint8_t>& pixels = Pixels();
    // Empty pixels, as left by a failed decode, end here without reaching the encoder. The last
    // argument is the row stride in bytes.
    if (m_width <= 0 || m_height <= 0 || pixels.empty() ||
        !stbi_write_png_to_func(append, &png, m_width, m_height, 4, pixels.data(), m_width * 4))
        return std::nullopt;
    return png;
}

}  // namespace platform
