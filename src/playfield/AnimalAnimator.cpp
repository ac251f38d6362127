/*
 * Poses an animal from m_phase, a clock that Update advances by frame time times m_speed. Awake
 * stores the rest position first, and each pose is set from it rather than added to the last one,
 * so the motion can't drift.
 */
#include "playfield/AnimalAnimator.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kHopsPerSecond = 1.6f;
constexpr float kHopHeight = 0.14f;
}  // namespace

void AnimalAnimator::Register(platform::ComponentRegistry& registry) {
    registry.Add<AnimalAnimator>("AnimalAnimator",
                                 {platform::Field("speed", &AnimalAnimator::m_speed),
                                  platform::Field("lids", &AnimalAnimator::m_lids)});
}

void AnimalAnimator::VisitRefs(platform::RefVisitor& visit) {
    visit(m_lids);
}

void AnimalAnimator::Awake() {
    m_restPosition = GetTransform().LocalPosition();
}

void AnimalAnimator::Update() {
    // Comes before the early return, since a frozen animal has a zero step and would otherwise
    // never show its lids.
    if (m_lids && m_lids->ActiveSelf() != (m_speed == 0.0f)) m_lids->SetActive(m_speed == 0.0f);
    float step = platform::Time::DeltaTime() * m_speed;
    if (step == 0.0f) return;
    m_phase += step;
    platform::Transform& pose = GetTransform();
    if (GetGameObject().Name() == "Hit") {
        // Four swings per second of phase, fading to about 5 % (e^-3) before the next second
        // starts at full strength.
        float shake = std::sin(m_phase * 8.0f * kPi) * std::exp(-3.0f * std::fmod(m_phase, 1.0f));
        pose.SetLocalPosition(m_restPosition);
        pose.SetLocalEulerAngles({0.0f, 0.0f, 18.0f * shake});
        return;
    }
    // At phase 0.3125 the hop peaks and squash is -1, so the animal is 0.95 wide and 1.05 tall; on
    // landing it is the reverse.
    float hop = std::abs(std::sin(m_phase * kHopsPerSecond * kPi));
    float squash = std::cos(m_phase * kHopsPerSecond * 2.0f * kPi);
    pose.SetLocalPosition(m_restPosition + glm::vec3{0.0f, kHopHeight * hop, 0.0f});
    pose.SetLocalScale({1.0f + 0.05f * squash, 1.0f - 0.05f * squash, 1.0f});
    pose.SetLocalEulerAngles({0.0f, 0.0f, 6.0f * std::sin(m_phase * kHopsPerSecond * kPi)});
}
