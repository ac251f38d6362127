// On a popup: the dialog body grows in with a little overshoot while its mask (the body's parent
// image) darkens.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

class SecPagePop : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(SecPage); }

    platform::Ref<platform::GameObject> SecPage;  // the dialog body

protected:
    // When created: the body shrunk to nothing, the mask clear.
    void Awake() override;
    // Once: the body to 1.1 in 0.17 s then to 1 in 0.1 s; the mask to alpha 0.7 in 0.23 s.
    void Start() override;
};
