// An RGBA colour with float channels in 0..1.
#pragma once

namespace platform {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace platform
