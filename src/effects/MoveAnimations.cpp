/*
 * Fills the looping sequence from LoopingTween with two legs, out to m_endPos and back to
 * m_startPos. Each Start captures the start coordinate before any doEf, because Build needs it for
 * the way back; the variants differ in axis, easing and delay.
 */
#include "effects/MoveAnimations.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

void MoveAnimation::Capture(Axis axis) {
    const glm::vec3& at = GetTransform().LocalPosition();
    m_startPos = axis == Axis::X ? at.x : at.y;
}

void MoveAnimation::Build(Axis axis, platform::Ease there, platform::Ease back) {
    // Must come first: it kills the object's running tweens, which would otherwise pull against
    // the new legs.
    platform::Sequence sequence = Restart();
    platform::Transform& t = GetTransform();
    auto leg = [&](float end, platform::Ease ease) {
        platform::Tween tween = axis == Axis::X ? platform::DOLocalMoveX(t, end, m_duration)
                                                : platform::DOLocalMoveY(t, end, m_duration);
        return tween.SetEase(ease);
    };
    sequence.Append(leg(m_endPos, there));
    // With a start of 0, an end of 20 and 1 s per leg, one loop takes 2 s. The way back aims at
    // the captured place, so a restart in mid-motion does not shift it.
    sequence.Append(leg(m_startPos, back));
    sequence.SetEase(m_Ease);
}

void MoveAnimation_1::Start() {
    Capture(Axis::X);
    if (m_isAuto) doEf();
}

void MoveAnimation_1::doEf() {
    Build(Axis::X, m_Ease, m_Ease);
}

void MoveAnimation_2::Start() {
    Capture(Axis::Y);
    // The start is captured before the delay, not when the motion begins.
    if (m_isAuto) Invoke("doEf", kStartDelay, [this] { doEf(); });
}

void MoveAnimation_2::doEf() {
    Build(Axis::Y, platform::Ease::InSine, platform::Ease::OutCubic);
}

void MoveAnimation_3::Start() {
    Capture(Axis::Y);
    if (m_isAuto) doEf();
}

void MoveAnimation_3::doEf() {
    Build(Axis::Y, m_Ease, m_Ease);
}

namespace {

template <class T>
void AddMove(platform::ComponentRegistry& registry, const char* name) {
    using platform::Field;
    registry.Add<T>(name, {Field("m_isAuto", &T::m_isAuto), Field("m_duration", &T::m_duration),
                           Field("m_Ease", &T::m_Ease), Field("m_endPos", &T::m_endPos)});
}

}  // namespace

void RegisterMoveAnimations(platform::ComponentRegistry& registry) {
    registry.Add<MoveAnimation_0>("MoveAnimation_0");
    AddMove<MoveAnimation_1>(registry, "MoveAnimation_1");
    AddMove<MoveAnimation_2>(registry, "MoveAnimation_2");
    AddMove<MoveAnimation_3>(registry, "MoveAnimation_3");
}
