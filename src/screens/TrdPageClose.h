// On a page's close button: like SecPageClose for a page given as an object, whose texts fade out
// with it instead of going at once.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

class TrdPageClose : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(TrdPage); }

    // The close animation; nothing when the page is not set.
    void Close();

    platform::Ref<platform::GameObject> TrdPage;  // the page body

protected:
    // Once: wires the press to the Button on this object.
    void Start() override;
};
