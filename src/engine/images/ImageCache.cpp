/*
 * Derives cache paths from URLs and wraps fetched textures as sprites, holding no state.
 */
#include "engine/images/ImageCache.h"

#include "platform/Paths.h"

namespace Engine {

std::uint32_t StableStringHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Unsigned bytes matter: a signed char above 127 would flip the hash's upper bits too. "a"
    // gives 3826002220.
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

std::string ImageCacheFolder() {
    return platform::DataFolder().string() + "/ImageCache/";
}

std::string ImageCacheName(std::string_view url) {
    return std::to_string(StableStringHash(url));
}

platform::Sprite SpriteOf(std::shared_ptr<const platform::Texture> texture) {
    platform::Sprite sprite;
    sprite.path = texture->Path();
    sprite.width = texture->Width();
    sprite.height = texture->Height();
    // Moved last, because the lines above still read through texture.
    sprite.texture = std::move(texture);
    return sprite;
}

}  // namespace Engine
