#include "playfield/AnimalAnimator.h"

#include "platform/Time.h"
#include "platform/resources/ComponentRegistry.h"

void AnimalAnimator::Register(platform::ComponentRegistry& registry) {
    registry.Add<AnimalAnimator>("AnimalAnimator",
                                 {platform::Field("speed", &AnimalAnimator::m_speed)});
}

void AnimalAnimator::Update() {
    m_phase += platform::Time::DeltaTime() * m_speed;
}
