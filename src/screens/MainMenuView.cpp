#include "screens/MainMenuView.h"

#include "engine/ResourcesLoad.h"
#include "platform/RenderSettings.h"
#include "rules/GameManager.h"
#include "screens/Skins.h"

platform::Ref<MainMenuView> MainMenuView::m_this;

void MainMenuView::changeView() {
    int skin = GameManager::Instance().m_UserInfo->m_skinInd;
    if (!IsSkin(skin)) return;
    platform::RenderSettings::SetSkybox(ResourcesLoad::Load<platform::Material>(kSkinSkies[skin]));
}
