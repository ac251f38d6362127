// Base of the drawing components that take part in ordered drawing: blended things (particles)
// draw in rising sorting order, ties in scene order. Opaque meshes keep the depth test's order.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class SortedRenderer : public Component {
public:
    int m_sortingOrder = 0;
};

}  // namespace platform
