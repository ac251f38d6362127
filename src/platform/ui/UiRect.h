// The size of a UI object, a rect centred on the object's origin. Where the rect sits comes from
// the object's Transform: local x, y relative to the parent's centre, plus rotation and scale.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace platform {

class UiRect : public Component {
public:
    glm::vec2 m_size{100.0f, 100.0f};  // width and height in the parent's units before scaling
};

}  // namespace platform
