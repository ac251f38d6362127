// Plays an animal's motion: the motion is named by its object's name ("Idle", "Hit"), and the
// playback speed scales how fast it advances (0 freezes the pose).
#pragma once

#include "platform/Component.h"

namespace platform {
class ComponentRegistry;
}

class AnimalAnimator : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    float m_speed = 1.0f;
    float m_phase = 0.0f;  // seconds of motion played

protected:
    // Every frame: advance the motion.
    void Update() override;
};
