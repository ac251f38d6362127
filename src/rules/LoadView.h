// The loading screen of the start scene: 2 s after it is shown it loads "MainGame".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}

class LoadView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void loadGame();
    void VisitRefs(platform::RefVisitor& visit) override { visit(mSlider); }

    // The progress bar object; nothing drives it, nor reads the fields below.
    platform::Ref<platform::GameObject> mSlider;
    bool m_IsOver = false;
    bool m_IsTOver = false;
    float m_deltaTime = 0;
    bool mIsLoad = false;
    float timeCounter = 0;

protected:
    // Before the first frame: schedules loadGame after 2 s.
    void Start() override;
};
