// Endless turning of an object about one local axis (a spinning wheel or sun): each step adds
// m_desiner whole turns to the angle it has, so the loop point never jerks.
#pragma once

#include "effects/LoopingTween.h"
#include "platform/tween/Ease.h"

#include <glm/vec3.hpp>

namespace platform {
class ComponentRegistry;
}

class TurnAnimation : public LoopingTween {
public:
    static constexpr float kStartDelay = 0.01f;

    float m_duration = 1.0f;  // seconds per step
    platform::Ease m_Ease = platform::Ease::Linear;
    int m_desiner = -1;  // whole turns per step; the sign is the direction
    bool m_isAuto = false;

    void doEf();

protected:
    explicit TurnAnimation(glm::vec3 axis) : m_axis(axis) {}
    // When m_isAuto, the turning starts 0.01 s after the object becomes active.
    void Start() override;

private:
    glm::vec3 m_axis;
};

// About local z.
class Roata1Animation : public TurnAnimation {
public:
    Roata1Animation() : TurnAnimation({0, 0, 1}) {}
};

// About local y.
class Roata1Animation_1 : public TurnAnimation {
public:
    Roata1Animation_1() : TurnAnimation({0, 1, 0}) {}
};

void RegisterTurnAnimations(platform::ComponentRegistry& registry);
