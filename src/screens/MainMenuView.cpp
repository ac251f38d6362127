#include "screens/MainMenuView.h"

#include "gamescreen/MainGameView.h"
#include "platform/resources/ComponentRegistry.h"

platform::Ref<MainMenuView> MainMenuView::m_this;

void MainMenuView::Register(platform::ComponentRegistry& registry) {
    registry.Add<MainMenuView>("MainMenuView",
                               {platform::Field("m_MainGameView", &MainMenuView::m_MainGameView)});
}

void MainMenuView::Awake() {
    m_this = this;
}
