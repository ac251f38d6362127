/*
 * Gets a tween sequence from Restart and appends one turn to it; Start only schedules doEf for
 * objects marked m_isAuto. The two registered components differ only in the axis their constructor
 * passes on.
 */
#include "effects/TurnAnimations.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

void TurnAnimation::Start() {
    if (m_isAuto) Invoke("doEf", kStartDelay, [this] { doEf(); });
}

void TurnAnimation::doEf() {
    platform::Sequence sequence = Restart();
    // Degrees for one step: m_desiner -1 about z gives (0, 0, -360), which RotateMode::Add puts on
    // top of the present angle.
    glm::vec3 turn = m_axis * (float(m_desiner) * 360.0f);
    sequence.Append(
        platform::DOLocalRotate(GetTransform(), turn, m_duration, platform::RotateMode::Add)
            .SetEase(m_Ease));
}

namespace {

template <class T>
void AddTurn(platform::ComponentRegistry& registry, const char* name) {
    using platform::Field;
    registry.Add<T>(name, {Field("m_duration", &T::m_duration), Field("m_Ease", &T::m_Ease),
                           Field("m_desiner", &T::m_desiner), Field("m_isAuto", &T::m_isAuto)});
}

}  // namespace

void RegisterTurnAnimations(platform::ComponentRegistry& registry) {
    AddTurn<Roata1Animation>(registry, "Roata1Animation");
    AddTurn<Roata1Animation_1>(registry, "Roata1Animation_1");
}
