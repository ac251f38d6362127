// The rating dialog: rate now (to the store) or close.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

class SkipView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_obj); }

    // Pops the dialog in.
    void showView();
    // Records that the player followed the prompt, saves, then opens the store.
    void clickSkip();
    void clickClose();

    platform::Ref<platform::GameObject> m_obj;  // the dialog body
};

// The rating link of the menu and of the dialog: the usage event, the flag saved before the
// store opens, then the plug-in's "skipMarket".
void OpenStoreRating();
