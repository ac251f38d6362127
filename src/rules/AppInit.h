// The start scene's first component: starts the timer service and schedules the start-up hooks.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class AppInit : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Start-up hooks the game leaves empty.
    void Init() {}
    void LoadPool() {}
    void ToLogin() {}

    bool m_isLoad = false;

protected:
    // Once: starts the task manager and schedules LoadPool after 2 s.
    void Awake() override;
    // Before the first frame: sets m_isLoad and schedules ToLogin after 2 s.
    void Start() override;
};
