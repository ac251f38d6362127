// On a popup's close button: a press plays the close animation of the dialog body and removes the
// popup; texts in the body go at once.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class Image;
}  // namespace platform

class SecPageClose : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(SecPage); }

    // The close animation; nothing when the body is not set.
    void Close();

    platform::Ref<platform::Image> SecPage;  // the dialog body's image

protected:
    // Once: wires the press to the Button on this object.
    void Start() override;
};
