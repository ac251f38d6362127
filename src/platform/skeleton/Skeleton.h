// A minimal model of a skeletal animation's pictures: the skeleton's slots, the region
// attachment each shows, and the atlas pages the regions are cut from. It serves swapping a
// slot's picture (a dress-up); it leaves out bones and their poses, animations, mesh and path
// attachments, skins, constraints, and drawing.
#pragma once

#include "platform/resources/Material.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextureWrap { ClampToEdge, Repeat };

struct AtlasPage {
    std::string name;
    int width = 0;
    int height = 0;
    TextureWrap uWrap = TextureWrap::ClampToEdge;
    TextureWrap vWrap = TextureWrap::ClampToEdge;
    std::shared_ptr<Material> material;  // what the page's pictures are drawn with
};

// A rectangle of a page, in the page's texture coordinates (u, v top-left; u2, v2 bottom-right).
struct AtlasRegion {
    std::string name;
    std::shared_ptr<AtlasPage> page;
    float u = 0.0f, v = 0.0f, u2 = 1.0f, v2 = 1.0f;
    bool rotate = false;
    int width = 0, height = 0;
};

class Attachment {
public:
    explicit Attachment(std::string name) : m_name(std::move(name)) {}
    virtual ~Attachment() = default;
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

// A picture placed on a bone: where it sits and which atlas region it shows.
class RegionAttachment : public Attachment {
public:
    using Attachment::Attachment;

    std::string path;
    float x = 0.0f, y = 0.0f, rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float width = 0.0f, height = 0.0f;
    std::array<float, 8> offset{};  // the four corners around the bone, x and y each
    std::array<float, 8> uvs{};     // the four corners' texture coordinates
    std::shared_ptr<AtlasRegion> region;

    // The corners' texture coordinates for a region from (u, v) to (u2, v2).
    void SetUVs(float u, float v, float u2, float v2, bool rotate);
};

struct Slot {
    std::string name;
    std::shared_ptr<Attachment> attachment;  // null: the slot shows nothing
};

struct Skeleton {
    std::vector<Slot> slots;

    // Null when no slot has the name.
    Slot* FindSlot(std::string_view name);
};

// The skeletal animation on an object: the skeleton it poses (its owner shares it).
class SkeletonAnimation : public Component {
public:
    std::shared_ptr<Skeleton> m_skeleton;
};

}  // namespace platform
