/*
 * Draws the four skin slots from the player record and handles their buttons. showView activates
 * the object and calls initInd, which gives each slot its state; selectInd writes the choice to
 * the record and redraws, while buyInd unlocks a skin only from the ad's completion callback.
 * Register publishes the button handlers by name, so those strings must stay in step with whatever
 * refers to them.
 */
#include "screens/ShopView.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMethods.h"
#include "rules/GameManager.h"
#include "screens/MainMenuView.h"
#include "screens/Plugin.h"
#include "screens/PopIn.h"
#include "screens/ScrollViewListener.h"
#include "screens/Skins.h"
#include "services/AdControl.h"

#include <string>

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A negative skin turns into a huge size_t and fails the bound, so one comparison rejects both
// ends. Skins beyond the end of the record's list count as not owned.
bool Owned(const UserInfo& user, int skin) {
    return static_cast<size_t>(skin) < user.m_skinInfos.size() && user.m_skinInfos[skin] == 1;
}

}  // namespace

void ShopView::Register(platform::ComponentRegistry& registry) {
    using S = ShopView;
    registry.Add<ShopView>(
        "ShopView",
        {platform::Field("m_obj", &S::m_obj), platform::Field("m_useing1", &S::m_useing1),
         platform::Field("m_useing2", &S::m_useing2), platform::Field("m_useing3", &S::m_useing3),
         platform::Field("m_useing4", &S::m_useing4), platform::Field("m_slting1", &S::m_slting1),
         platform::Field("m_slting2", &S::m_slting2), platform::Field("m_slting3", &S::m_slting3),
         platform::Field("m_slting4", &S::m_slting4), platform::Field("m_lockBg1", &S::m_lockBg1),
         platform::Field("m_lockBg2", &S::m_lockBg2), platform::Field("m_lockBg3", &S::m_lockBg3),
         platform::Field("m_lockBg4", &S::m_lockBg4), platform::Field("m_text1", &S::m_text1),
         platform::Field("m_text2", &S::m_text2), platform::Field("m_text3", &S::m_text3),
         platform::Field("m_text4", &S::m_text4)});
    platform::UiMethods::Add("ShopView", "showView", &S::showView);
    platform::UiMethods::Add("ShopView", "selectInd", &S::selectInd);
    platform::UiMethods::Add("ShopView", "buyInd", &S::buyInd);
    platform::UiMethods::Add("ShopView", "clickBack", &S::clickBack);
}

void ShopView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_obj);
    // A Slot holds references to the members, so visiting through the loop's copy still reaches
    // the component's own refs.
    for (Slot slot : Slots()) {
        visit(slot.useing);
        visit(slot.slting);
        visit(slot.lockBg);
        visit(slot.text);
    }
}

std::array<ShopView::Slot, 4> ShopView::Slots() {
    return {{{m_useing1, m_slting1, m_lockBg1, m_text1},
             {m_useing2, m_slting2, m_lockBg2, m_text2},
             {m_useing3, m_slting3, m_lockBg3, m_text3},
             {m_useing4, m_slting4, m_lockBg4, m_text4}}};
}

void ShopView::Start() {
    // The pager's callback is static and can outlive this view, so it holds a Ref and tests it
    // before the call instead of keeping a bare this.
    ScrollViewListener::OnPageChange = [self = platform::Ref<ShopView>(this)](int page) {
        if (self) self->ChangePage(page);
    };
}

void ShopView::Update() {
    if (platform::Input::BackDown()) clickBack();
}

void ShopView::showView() {
    GetGameObject().SetActive(true);
    initInd();
    if (m_obj) PopIn(m_obj->GetTransform());
}

void ShopView::initInd() {
    const UserInfo& user = *GameManager::Instance().m_UserInfo;
    // Only the drawing falls back to skin 0: a stored index of 7 stays 7 in the record.
    int selected = IsSkin(user.m_skinInd) ? user.m_skinInd : 0;
    auto slots = Slots();
    for (int i = 0; i < kSkinCount; ++i) {
        Slot& slot = slots[i];
        // The three conditions exclude each other and cover every case; being selected wins over
        // ownership, so the skin in use is not drawn as locked. With skin 2 selected and skins 0
        // and 2 owned, slot 2 shows useing, slot 0 shows slting, and slots 1 and 3 show lockBg
        // with their hints.
        Show(slot.useing, i == selected);
        Show(slot.slting, i != selected && Owned(user, i));
        bool locked = i != selected && !Owned(user, i);
        Show(slot.lockBg, locked);
        if (!slot.text) continue;
        slot.text->GetGameObject().SetActive(locked);
        if (locked) slot.text->m_text = kSkinHints[i];
    }
}

void ShopView::selectInd(int ind) {
    // Written first, because initInd reads the selection back from the record.
    GameManager::Instance().m_UserInfo->m_skinInd = ind;
    MainMenuView::changeView();
    initInd();
}

void ShopView::buyInd(int ind) {
    // The completion callback captures only ind, so it does not depend on this view still being
    // there when the ad ends. The close and fail callbacks are empty.
    AdControl::Instance().ShowRwAd(kUnlockAd,
                                   [ind] {
                                       SendUsageEvent("场景激励" + std::to_string(ind));
                                       GameManager::Instance().unlockSkin(ind);
                                       // OnPause is what saves the record, so it has to follow the
                                       // unlock.
                                       GameManager::Instance().OnPause();
                                   },
                                   {}, {});
}

void ShopView::clickBack() {
    GetGameObject().SetActive(false);
}

void ShopView::ChangePage(int) {}
