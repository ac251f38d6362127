// Attention-getters: a slow breathing scale, a wobble that dies down, and a one-shot pulse.
#pragma once

#include "effects/LoopingTween.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Transform;
}  // namespace platform

// Uniform scale to 1.1 and back to 1, 1 s each (in-sine), forever, from the first frame.
class ScaleAnimation : public LoopingTween {
public:
    static constexpr float kPeak = 1.1f;
    static constexpr float kLeg = 1.0f;

protected:
    void Start() override;
};

// The local z angle swings to -9, 8, -7 ... 2, -1, 0 degrees, 0.1 s each (in-sine), rests 1 s,
// and starts again, from the first frame.
class ShakeAnimation : public LoopingTween {
public:
    static constexpr float kSwing = 0.1f;
    static constexpr float kRest = 1.0f;

    void startEf();
    void stopEf() { doStop(); }

protected:
    void Start() override { startEf(); }
};

// doShark pulses m_scaleTran to 1.05 and back, 0.1 s each, once.
class CameraShark : public platform::Component {
public:
    static constexpr float kPeak = 1.05f;
    static constexpr float kLeg = 0.1f;

    platform::Ref<platform::Transform> m_scaleTran;

    void doShark();
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_scaleTran); }
};

void RegisterPulseAnimations(platform::ComponentRegistry& registry);
