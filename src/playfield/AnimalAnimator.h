// Plays an animal's motion: the motion is named by its object's name ("Hit" shakes, anything
// else is the idle hop), and the playback speed scales how fast it advances (0 freezes the pose).
// A frozen animal also shows its sleepy lids, so moving and frozen animals differ at a glance.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

class AnimalAnimator : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    float m_speed = 1.0f;
    float m_phase = 0.0f;                        // seconds of motion played
    platform::Ref<platform::GameObject> m_lids;  // shown while frozen; none: nothing to show

    void VisitRefs(platform::RefVisitor& visit) override;

protected:
    // Once: the pose the motion starts from.
    void Awake() override;
    // Every frame: advance the motion and pose the object.
    void Update() override;

private:
    glm::vec3 m_restPosition{0.0f};
};
