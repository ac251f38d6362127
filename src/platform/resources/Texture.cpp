#include "platform/resources/Texture.h"

#include <stb_image.h>

#include <climits>

namespace platform {

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(path)), m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Read(std::string path, std::string_view bytes,
                                       std::string& error) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (bytes.size() > size_t(INT_MAX) ||
        !stbi_info_from_memory(data, int(bytes.size()), nullptr, nullptr, nullptr)) {
        error = "not a PNG image";
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("cannot decode the PNG image: ") + stbi_failure_reason();
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(path), width, height, std::move(rgba));
}

}  // namespace platform
