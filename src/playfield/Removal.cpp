#include "playfield/Removal.h"

#include "platform/GameObject.h"
#include "screens/MainMenuView.h"

void RemoveObject(platform::GameObject& object) {
    object.GetTransform().SetParent(nullptr, true);
    platform::Destroy(object);
}

MainGameView* GameScreen() {
    return MainMenuView::m_this ? MainMenuView::m_this->m_MainGameView : nullptr;
}
