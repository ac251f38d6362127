// The main menu, and the hub through which the rest of the game reaches the menu and the game
// screen.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class ComponentRegistry;
}

class MainGameView;

class MainMenuView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The menu of the running scene; reads as null before it is set and once the menu is gone.
    static platform::Ref<MainMenuView> m_this;

    // The game screen of the same scene; reads as null once the screen is gone.
    platform::Ref<MainGameView> m_MainGameView;

    void VisitRefs(platform::RefVisitor& visit) override { visit(m_MainGameView); }

protected:
    // Once, when the scene starts: the menu becomes the hub.
    void Awake() override;
};
