// Leaves its object and everything below it undrawn while the object's +z looks away from the
// camera: a face on the far side of a tower is hidden anyway, and skipping it saves its triangles.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class FacingCull : public Component {
public:
    // Drawn while the cosine between +z and the way to the camera is above this (0: side on).
    float m_threshold = -0.25f;
};

}  // namespace platform
