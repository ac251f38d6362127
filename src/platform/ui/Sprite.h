// A picture for an image widget: the resource path it was loaded from and its size in pixels.
#pragma once

#include <string>

namespace platform {

struct Sprite {
    std::string path;  // resource path, without extension
    int width = 0;
    int height = 0;
    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
