/*
 * Builds a chain from the texture outward: a material, an atlas page that uses it, a region that
 * fills the page, and an attachment that shows the region. The slot is changed only at the end,
 * and the old attachment is read but not altered.
 */
#include "effects/SkeletonAnimationDressup.h"

#include "platform/resources/Material.h"
#include "platform/resources/Texture.h"
#include "platform/skeleton/Skeleton.h"

std::shared_ptr<platform::Material> SkeletonAnimationDressup::CreateRegionAttachmentByTexture(
    platform::Slot* slot, const std::shared_ptr<const platform::Texture>& texture) {
    if (!slot || !texture) return nullptr;
    // The cast gives null both for an empty slot and for another kind of attachment, so either
    // leaves the slot as it was.
    auto* old = dynamic_cast<platform::RegionAttachment*>(slot->attachment.get());
    if (!old) return nullptr;
    auto material = std::make_shared<platform::Material>("", platform::Color{1, 1, 1, 1},
                                                         texture->Path(), glm::vec2(0.0f));
    material->SetShader(kShader);
    auto page = std::make_shared<platform::AtlasPage>();
    page->name = texture->Path();
    page->width = texture->Width();
    page->height = texture->Height();
    page->uWrap = page->vWrap = platform::TextureWrap::ClampToEdge;
    page->material = material;
    auto region = std::make_shared<platform::AtlasRegion>();
    region->name = texture->Path();
    region->page = page;
    // The region has the page's own size, so a 256 x 128 texture gives a 256 x 128 region with
    // nothing cut off.
    region->width = texture->Width();
    region->height = texture->Height();

    auto made = std::make_shared<platform::RegionAttachment>(old->Name());
    // The size comes from the old attachment, not the texture, so a larger picture is fitted into
    // the same place on the skeleton.
    made->width = old->width;
    made->height = old->height;
    made->offset = old->offset;
    made->path = old->path;
    made->x = old->x;
    made->y = old->y;
    made->rotation = old->rotation;
    made->scaleX = old->scaleX;
    made->scaleY = old->scaleY;
    made->SetUVs(0, 1, 1, 0, false);
    made->region = region;
    // The slot may have held the last reference to the old attachment, so `old` must not be read
    // after this.
    slot->attachment = made;
    return material;
}
