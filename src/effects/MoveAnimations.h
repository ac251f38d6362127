// Looping back-and-forth moves of a UI element along one local axis, between where it was placed
// and `m_endPos`: a bobbing icon or a sliding arrow.
#pragma once

#include "effects/LoopingTween.h"
#include "platform/tween/Ease.h"

namespace platform {
class ComponentRegistry;
}

// Placed in scenes for parity; it moves nothing.
class MoveAnimation_0 : public platform::Component {};

class MoveAnimation : public LoopingTween {
public:
    bool m_isAuto = true;
    float m_duration = 1.0f;  // seconds per leg
    platform::Ease m_Ease = platform::Ease::Linear;
    float m_startPos = 0.0f;  // captured before the first frame
    float m_endPos = 0.0f;

    // Restarts the motion from where the object is now.
    virtual void doEf() = 0;

protected:
    enum class Axis { X, Y };
    void Capture(Axis axis);
    // There and back on the axis, each leg eased as given; the whole sequence eased m_Ease.
    void Build(Axis axis, platform::Ease there, platform::Ease back);
};

// Local x, both legs m_Ease; starts at once when m_isAuto.
class MoveAnimation_1 : public MoveAnimation {
public:
    void doEf() override;

protected:
    void Start() override;
};

// Local y, in-sine there and out-cubic back; starts 1 s after it becomes active when m_isAuto.
class MoveAnimation_2 : public MoveAnimation {
public:
    static constexpr float kStartDelay = 1.0f;
    void doEf() override;

protected:
    void Start() override;
};

// Local y, both legs m_Ease; starts at once when m_isAuto.
class MoveAnimation_3 : public MoveAnimation {
public:
    void doEf() override;

protected:
    void Start() override;
};

void RegisterMoveAnimations(platform::ComponentRegistry& registry);
