#include "platform/skeleton/Skeleton.h"

namespace platform {

void RegionAttachment::SetUVs(float u, float v, float u2, float v2, bool rotate) {
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    if (rotate)
        uvs = {u2, v2, u, v2, u, v, u2, v};
    else
        uvs = {u, v2, u, v, u2, v, u2, v2};
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& slot : slots)
        if (slot.name == name) return &slot;
    return nullptr;
}

}  // namespace platform
