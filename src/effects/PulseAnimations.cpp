/*
 * Builds scale and rotation tweens that draw the eye. The two looping components take their
 * sequence from Restart and append their steps to it, while CameraShark creates a separate
 * sequence for each doShark call, which plays through once.
 */
#include "effects/PulseAnimations.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

void ScaleAnimation::Start() {
    platform::Sequence sequence = Restart();
    platform::Transform& t = GetTransform();
    sequence.Append(platform::DOScale(t, kPeak, kLeg).SetEase(platform::Ease::InSine));
    sequence.Append(platform::DOScale(t, 1.0f, kLeg).SetEase(platform::Ease::InSine));
}

void ShakeAnimation::startEf() {
    platform::Sequence sequence = Restart();
    platform::Transform& t = GetTransform();
    // The x and y angles are read once here and held through all swings, so just z changes.
    glm::vec3 angles = t.LocalEulerAngles();
    // Each swing flips the sign and is one degree smaller, ending upright at 0. Ten swings of 0.1
    // s and the rest of 1 s make a cycle of 2 s.
    for (float z : {-9.0f, 8.0f, -7.0f, 6.0f, -5.0f, 4.0f, -3.0f, 2.0f, -1.0f, 0.0f}) {
        sequence.Append(platform::DOLocalRotate(t, {angles.x, angles.y, z}, kSwing)
                            .SetEase(platform::Ease::InSine));
    }
    sequence.AppendInterval(kRest);
}

void CameraShark::doShark() {
    if (!m_scaleTran) return;
    platform::Sequence pulse = platform::Tweens::Main().NewSequence();
    pulse.Append(platform::DOScale(*m_scaleTran, kPeak, kLeg));
    // The way back ends at scale 1, whatever scale the target had before the pulse.
    pulse.Append(platform::DOScale(*m_scaleTran, 1.0f, kLeg));
}

void RegisterPulseAnimations(platform::ComponentRegistry& registry) {
    registry.Add<ScaleAnimation>("ScaleAnimation");
    registry.Add<ShakeAnimation>("ShakeAnimation");
    registry.Add<CameraShark>("CameraShark",
                              {platform::Field("m_scaleTran", &CameraShark::m_scaleTran)});
}
