/*
 * Shows and hides the rating dialog and sends the player to the store. clickSkip hides the panel
 * and then runs OpenStoreRating, a free function that needs no dialog instance.
 */
#include "screens/SkipView.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiMethods.h"
#include "rules/GameManager.h"
#include "screens/Plugin.h"
#include "screens/PopIn.h"
#include "services/AndroidControl.h"

void SkipView::Register(platform::ComponentRegistry& registry) {
    registry.Add<SkipView>("SkipView", {platform::Field("m_obj", &SkipView::m_obj)});
    platform::UiMethods::Add("SkipView", "clickSkip", &SkipView::clickSkip);
    platform::UiMethods::Add("SkipView", "clickClose", &SkipView::clickClose);
}

void SkipView::showView() {
    if (m_obj) PopIn(m_obj->GetTransform());
    GetGameObject().SetActive(true);
}

void SkipView::clickSkip() {
    GetGameObject().SetActive(false);
    OpenStoreRating();
}

void SkipView::clickClose() {
    GetGameObject().SetActive(false);
}

void OpenStoreRating() {
    SendUsageEvent("评分跳转");
    GameManager& game = GameManager::Instance();
    game.m_UserInfo->m_isClickSkip = true;
    // The save comes before the store request because the game may be put in the background, and
    // even ended there, once the store is in front.
    game.OnPause();
    AndroidControl::Instance().CallAndroidSkipMarketFunc("skipMarket");
}
