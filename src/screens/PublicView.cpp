/*
 * Shows and hides a hint in answer to events from the bus. One table of keys and handlers drives
 * both attaching and detaching, so the two stay matched.
 */
#include "screens/PublicView.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "services/EventsMgr.h"

namespace {

struct Listener {
    const char* key;
    void (PublicView::*handler)(const std::any&);
};

constexpr Listener kListeners[] = {
    {"Diamond_Reflush", &PublicView::reflushDiamond},
    {"Diamond_FreeTipsShow", &PublicView::showDiamondTips},
    {"Diamond_FreeTipsHide", &PublicView::hideDiamondTips},
};

}  // namespace

void PublicView::Register(platform::ComponentRegistry& registry) {
    registry.Add<PublicView>("PublicView", {platform::Field("m_dtips", &PublicView::m_dtips)});
}

void PublicView::Start() {
    InitEventListener();
}

void PublicView::OnDestroy() {
    RemoveEventListener();
}

void PublicView::InitEventListener() {
    // Guards against a second call, which would attach the handlers again.
    if (m_listening) return;
    m_listening = true;
    for (const Listener& listener : kListeners)
        EventsMgr::Instance().AttachEvent(listener.key, EventHandler(this, listener.handler));
}

void PublicView::RemoveEventListener() {
    if (!m_listening) return;
    m_listening = false;
    // The handler is built anew from the same view and method that were attached; a table entry
    // has to stay unchanged in between for the pair to match.
    for (const Listener& listener : kListeners)
        EventsMgr::Instance().DetachEvent(listener.key, EventHandler(this, listener.handler));
}

void PublicView::reflushDiamond(const std::any&) {}

void PublicView::showDiamondTips(const std::any&) {
    if (m_dtips) m_dtips->SetActive(true);
}

void PublicView::hideDiamondTips(const std::any&) {
    if (m_dtips) m_dtips->SetActive(false);
}
