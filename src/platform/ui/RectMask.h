// Clips the widgets under its object, and the object's own, to its UiRect, both as they are drawn
// and as the pointer finds them: a pager's cards end at the pager's edge. Masks inside masks clip
// to where their rects overlap; a rotated mask clips to the upright box round it.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
