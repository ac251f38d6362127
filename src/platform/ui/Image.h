// A picture widget: a sprite tinted by the colour, drawn whole, as a radial-360 fill, or sliced
// (corners kept, edges and middle stretched; see SlicedImage.h).
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class ImageType { Simple, Filled, Sliced };

class Image : public Graphic {
public:
    Sprite m_sprite;
    // Filled shows fillAmount x 360 degrees clockwise from the top (see RadialFill.h).
    ImageType m_type = ImageType::Simple;
    // Sliced: the width of the sprite's edge bands in pixels, drawn as as many canvas units.
    float m_border = 0.0f;

    float GetFillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sets the UiRect's size (adding one if missing) to the sprite's pixel size. A sprite without
    // a size (not loaded) leaves the size as it is.
    void SetNativeSize();

private:
    float m_fillAmount = 1.0f;
};

}  // namespace platform
