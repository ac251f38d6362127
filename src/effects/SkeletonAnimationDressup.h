// Dress-up of a skeletal animation: a slot's picture swapped for a whole texture.
#pragma once

#include <memory>

namespace platform {
class Material;
class Texture;
struct Slot;
}  // namespace platform

class SkeletonAnimationDressup {
public:
    static constexpr const char* kShader = "Sprites/Default";

    // Puts on the slot a copy of its region attachment (name, size, offsets, path, place,
    // rotation and scale kept) that shows the whole texture, from an atlas page of its own.
    // Returns the page's material; null when the slot, its region attachment or the texture is
    // missing.
    static std::shared_ptr<platform::Material> CreateRegionAttachmentByTexture(
        platform::Slot* slot, const std::shared_ptr<const platform::Texture>& texture);
};
