// One floor of the tower: a ring of cells and a trigger volume around them. Once started it polls
// the volume and reports itself cleared once; it removes itself when its last cell is gone.
#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

class TrapGroupView;
class TrapView;

class TrapfloorView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    static constexpr float kFirstPoll = 0.1f;
    static constexpr float kPollPeriod = 1.0f;

    // First call only: starts the clearance poll, 0.1 s from now and then every second.
    void startView();
    // The clearance poll.
    void isBlock();
    // The cells below the floor now, in child order (removed cells are no longer below it).
    std::vector<TrapView*> cells() const;

    // After a physics step: objects entering and leaving the volume.
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<TrapGroupView> m_TrapGroupView;
    std::vector<platform::Ref<TrapView>> m_objs;  // the floor's own cells, taken once
    int m_floorInd = -1;
    bool m_isDel = false;
    bool m_isBreak = false;
    bool m_isStart = false;
    std::vector<platform::Ref<platform::GameObject>> m_triobjs;

protected:
    // Once, when the floor is first active: takes its cells and points them at this floor.
    void Awake() override;
};
