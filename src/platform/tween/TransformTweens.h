// Shortcut tweens on a Transform. Each tween's target is the transform's GameObject, so
// Tweens::Pause(&object) reaches it; once the object is destroyed the tween stops quietly at its
// next step. Ends are local unless the name says otherwise (DOMove*: world position).
#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/detail/TweenPaths.h"

#include <glm/vec3.hpp>

namespace platform {

Tween DOLocalMove(Transform& transform, const glm::vec3& end, float duration,
                  Tweens& tweens = Tweens::Main());
Tween DOLocalMoveX(Transform& transform, float end, float duration,
                   Tweens& tweens = Tweens::Main());
Tween DOLocalMoveY(Transform& transform, float end, float duration,
                   Tweens& tweens = Tweens::Main());
Tween DOLocalMoveZ(Transform& transform, float end, float duration,
                   Tweens& tweens = Tweens::Main());

Tween DOMove(Transform& transform, const glm::vec3& end, float duration,
             Tweens& tweens = Tweens::Main());
Tween DOMoveX(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());
Tween DOMoveY(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());
Tween DOMoveZ(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());

// Local scale.
Tween DOScale(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());
Tween DOScale(Transform& transform, const glm::vec3& end, float duration,
              Tweens& tweens = Tweens::Main());
Tween DOScaleX(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());
Tween DOScaleY(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());
Tween DOScaleZ(Transform& transform, float end, float duration, Tweens& tweens = Tweens::Main());

// Local Euler angles in degrees, each interpolated from the angles read at the start.
Tween DOLocalRotate(Transform& transform, const glm::vec3& end, float duration,
                    RotateMode mode = RotateMode::Fast, Tweens& tweens = Tweens::Main());

// Arcs to a local position: power is the height of each arc (negative dips), jumps at least 1.
Tween DOLocalJump(Transform& transform, const glm::vec3& end, float power, int jumps,
                  float duration, Tweens& tweens = Tweens::Main());

}  // namespace platform
