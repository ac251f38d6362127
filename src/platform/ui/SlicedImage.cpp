#include "platform/ui/SlicedImage.h"

#include <algorithm>

namespace platform {
namespace {

// Cuts along one axis. The sprite's corner is always shown whole; only its drawn size shrinks.
void Cut(float size, int pixels, float border, std::array<float, 4>& at, std::array<float, 4>& uv) {
    float half = size * 0.5f;
    float band = std::clamp(border, 0.0f, half);
    float cut = pixels > 0 ? std::clamp(border, 0.0f, float(pixels) * 0.5f) / float(pixels) : 0.0f;
    at = {-half, -half + band, half - band, half};
    uv = {0.0f, cut, 1.0f - cut, 1.0f};
}

}  // namespace

SliceGrid SliceImage(glm::vec2 size, glm::ivec2 spritePixels, float border) {
    SliceGrid grid{};
    Cut(size.x, spritePixels.x, border, grid.x, grid.u);
    Cut(size.y, spritePixels.y, border, grid.y, grid.v);
    // Bottom to top in the rect is bottom to top in the picture, whose v runs from the top.
    std::reverse(grid.v.begin(), grid.v.end());
    return grid;
}

}  // namespace platform
