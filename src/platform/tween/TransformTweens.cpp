/*
 * Builds move, scale, rotation and jump tweens from one recipe: OnTransform wraps a getter and a
 * setter in a ValueTween, and Tweens::Add hands it to the manager that owns and advances it.
 * Single-axis shortcuts go through Axis, which animates one float and writes it back into the
 * whole vector. Rotation and jump also set a hook on the tween, and do so before Add.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace platform {
namespace {

// A tween of one property of t, tagged with t's object and linked to its life. The getter and
// setter take the transform; they only run while it exists.
template <class T, class Get, class Set>
std::shared_ptr<detail::ValueTween<T>> OnTransform(Transform& t, Get get, Set set, const T& end,
                                                   float duration) {
    // A plain pointer does not keep the transform alive; m_alive below is what stops the tween
    // before the closures use a dead one.
    Transform* at = &t;
    auto tween = std::make_shared<detail::ValueTween<T>>(
        [at, get] { return get(*at); }, [at, set](const T& v) { set(*at, v); }, end, duration);
    // HasTarget compares addresses, so Tweens::Pause and Kill match the GameObject's address, not
    // the transform's.
    tween->m_target = &t.GetGameObject();
    tween->m_alive = [ref = Ref<Transform>(t)] { return static_cast<bool>(ref); };
    return tween;
}

// One axis of a vector property; the other axes keep whatever they are at each step, so tweens
// of different axes run side by side.
template <class Get, class Set>
Tween Axis(Transform& t, int axis, Get get, Set set, float end, float duration, Tweens& tweens) {
    return tweens.Add(OnTransform(
        t, [axis, get](Transform& at) { return get(at)[axis]; },
        [axis, get, set](Transform& at, float v) {
            // Read afresh at each step: with value (1, 2, 3), axis 1 and v 5 this writes (1, 5,
            // 3). A vector saved at the start would undo what a tween of another axis has written
            // since.
            glm::vec3 value = get(at);
            value[axis] = v;
            set(at, value);
        },
        end, duration));
}

glm::vec3 LocalPosition(Transform& t) {
    return t.LocalPosition();
}
void SetLocalPosition(Transform& t, const glm::vec3& v) {
    t.SetLocalPosition(v);
}
glm::vec3 WorldPosition(Transform& t) {
    return t.Position();
}
void SetWorldPosition(Transform& t, const glm::vec3& v) {
    t.SetPosition(v);
}
glm::vec3 LocalScale(Transform& t) {
    return t.LocalScale();
}
void SetLocalScale(Transform& t, const glm::vec3& v) {
    t.SetLocalScale(v);
}

}  // namespace

Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration, Tweens& tweens) {
    return tweens.Add(OnTransform(t, LocalPosition, SetLocalPosition, end, duration));
}
Tween DOLocalMoveX(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 0, LocalPosition, SetLocalPosition, end, duration, tweens);
}
Tween DOLocalMoveY(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 1, LocalPosition, SetLocalPosition, end, duration, tweens);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 2, LocalPosition, SetLocalPosition, end, duration, tweens);
}

// The end stays a fixed world point: each step writes the world position, even if a parent moves
// meanwhile.
Tween DOMove(Transform& t, const glm::vec3& end, float duration, Tweens& tweens) {
    return tweens.Add(OnTransform(t, WorldPosition, SetWorldPosition, end, duration));
}
Tween DOMoveX(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 0, WorldPosition, SetWorldPosition, end, duration, tweens);
}
Tween DOMoveY(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 1, WorldPosition, SetWorldPosition, end, duration, tweens);
}
Tween DOMoveZ(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 2, WorldPosition, SetWorldPosition, end, duration, tweens);
}

// The one number becomes the end of all three axes, so proportions are not kept: from (1, 2, 1) an
// end of 2 gives (2, 2, 2), with y standing still.
Tween DOScale(Transform& t, float end, float duration, Tweens& tweens) {
    return DOScale(t, glm::vec3(end), duration, tweens);
}
Tween DOScale(Transform& t, const glm::vec3& end, float duration, Tweens& tweens) {
    return tweens.Add(OnTransform(t, LocalScale, SetLocalScale, end, duration));
}
Tween DOScaleX(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 0, LocalScale, SetLocalScale, end, duration, tweens);
}
Tween DOScaleY(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 1, LocalScale, SetLocalScale, end, duration, tweens);
}
Tween DOScaleZ(Transform& t, float end, float duration, Tweens& tweens) {
    return Axis(t, 2, LocalScale, SetLocalScale, end, duration, tweens);
}

Tween DOLocalRotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode,
                    Tweens& tweens) {
    auto tween = OnTransform(
        t, [](Transform& at) { return at.LocalEulerAngles(); },
        [](Transform& at, const glm::vec3& v) { at.SetLocalEulerAngles(v); }, end, duration);
    // The end depends on the start angles, which are not read until the tween starts, so the mode
    // is stored here and RotationEnd gets both later.
    tween->m_resolveEnd = [mode](const glm::vec3& from, const glm::vec3& to) {
        return RotationEnd(mode, from, to);
    };
    return tweens.Add(tween);
}

Tween DOLocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration,
                  Tweens& tweens) {
    auto tween = OnTransform(t, LocalPosition, SetLocalPosition, end, duration);
    // The arc comes from this hook, while the setter stays the plain local one. Power and jumps
    // are captured by value because the hook runs after this call has returned.
    tween->m_path = [power, jumps](const glm::vec3& from, const glm::vec3& to, float tau) {
        return JumpPosition(from, to, power, jumps, tau);
    };
    return tweens.Add(tween);
}

}  // namespace platform
