// A picture for an image widget: the resource path it was loaded from and its size in pixels.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Texture;

struct Sprite {
    std::string path;  // resource path, without extension
    int width = 0;
    int height = 0;
    // The pixels of a picture that is not a resource (one fetched from a URL); null otherwise.
    std::shared_ptr<const Texture> texture = nullptr;
    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
