/*
 * Decodes image bytes into RGBA pixels with stb_image and encodes pixels as PNG bytes with
 * stb_image_write. Both directions use 4 bytes per pixel and rows without padding.
 */
#include "platform/resources/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

namespace platform {

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(path)), m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Read(std::string path, std::string_view bytes,
                                       std::string& error) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb_image takes the length as an int, so the size is checked before the casts below can cut
    // it short.
    if (bytes.size() > size_t(INT_MAX) ||
        !stbi_info_from_memory(data, int(bytes.size()), nullptr, nullptr, nullptr)) {
        error = "not a PNG image";
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the image itself stores.
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("cannot decode the PNG image: ") + stbi_failure_reason();
        return nullptr;
    }
    // The buffer belongs to stb_image, so it is copied and then freed. A 2 by 3 picture takes 2 *
    // 3 * 4 = 24 bytes.
    std::vector<std::uint8_t> rgba(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(path), width, height, std::move(rgba));
}

std::optional<std::string> Texture::EncodePng() const {
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended. The lambda
    // captures nothing because it must convert to a plain function pointer; the string arrives
    // through the context pointer.
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    // The encoder reads m_height rows of m_width * 4 bytes, so m_pixels must hold that many; the
    // constructor does not check it.
    if (m_width <= 0 || m_height <= 0 ||
        !stbi_write_png_to_func(append, &png, m_width, m_height, 4, m_pixels.data(), m_width * 4))
        return std::nullopt;
    return png;
}

}  // namespace platform
