// What both picture downloaders share: the cache folder, the cache file name of a URL and the
// sprite made from a fetched picture.
#pragma once

#include "platform/resources/Texture.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// 32-bit FNV-1a over the text's UTF-8 bytes (offset basis 2166136261, prime 16777619). Stable
// across runs, builds and platforms, so cache file names stay valid (docs/image-cache.md).
std::uint32_t StableStringHash(std::string_view text);

// Persistent-data folder + "/ImageCache/".
std::string ImageCacheFolder();
// The cache file name of a URL: the decimal text of its hash, without extension.
std::string ImageCacheName(std::string_view url);

// A sprite covering the whole texture, from (0, 0) to its size, with its pivot at (0, 0).
platform::Sprite SpriteOf(std::shared_ptr<const platform::Texture> texture);

}  // namespace Engine
