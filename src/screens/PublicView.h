// The menu's shared overlay: a hint that the "Diamond_FreeTipsShow" and "Diamond_FreeTipsHide"
// events show and hide.
#pragma once

#include "platform/scene/Component.h"

#include <any>

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

class PublicView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_dtips); }

    // Attaches the three handlers once; detaching takes them off again.
    void InitEventListener();
    void RemoveEventListener();
    void reflushDiamond(const std::any& data);
    void showDiamondTips(const std::any& data);
    void hideDiamondTips(const std::any& data);

    platform::Ref<platform::GameObject> m_dtips;

protected:
    // Once: listens on the event bus.
    void Start() override;
    // Stops listening, so the bus never calls a destroyed view.
    void OnDestroy() override;

private:
    bool m_listening = false;
};
