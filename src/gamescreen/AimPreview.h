// While the finger rests before a shot: a mark where the loaded ball would meet the tower, and an
// outline round each cell it would break there. The mark lives under an effect holder, the
// outlines on their cells; both are made when first needed and hidden, not destroyed, between.
#pragma once

#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class BallView;
class TrapView;

class AimPreview {
public:
    // The shot of `ball` from `from` along `direction`, among the cells under `tower`; the mark
    // faces a camera turned by `facing` and goes under `holder`.
    void Show(const BallView& ball, glm::vec3 from, glm::vec3 direction,
              const platform::Transform& tower, const glm::quat& facing,
              platform::Transform& holder);
    void Hide();

    // The mark; null before the first aim.
    platform::GameObject* Mark() const;

private:
    void Outline(const std::vector<TrapView*>& cells);

    platform::Ref<platform::GameObject> m_mark;
    std::vector<platform::Ref<TrapView>> m_outlined;
};

// The outline object a cell carries once it has been outlined, or null.
platform::GameObject* OutlineOf(const TrapView& cell);
