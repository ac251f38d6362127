// A picture widget: a sprite tinted by the colour, drawn whole or as a radial-360 fill.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    Sprite m_sprite;
    // Filled shows fillAmount x 360 degrees clockwise from the top (see RadialFill.h).
    ImageType m_type = ImageType::Simple;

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
