/*
 * Repaints the page dots when the page changes and removes the popup on back. It keeps no current
 * page: the index passed in decides the picture of each dot.
 */
#include "screens/HelpView.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMethods.h"

void HelpView::Register(platform::ComponentRegistry& registry) {
    registry.Add<HelpView>("HelpView", {platform::Field("m_Point", &HelpView::m_Point)});
    platform::UiMethods::Add("HelpView", "onChangePage", &HelpView::onChangePage);
    platform::UiMethods::Add("HelpView", "ClickBack", &HelpView::ClickBack);
}

void HelpView::onChangePage(int index) {
    for (size_t i = 0; i < m_Point.size(); ++i) {
        if (!m_Point[i]) continue;
        // With three dots and index 1, dot 1 gets the on picture and dots 0 and 2 the off one, so
        // the page left needs no separate reset.
        auto sprite =
            ResourcesLoad::Load<platform::Sprite>(static_cast<int>(i) == index ? kDotOn : kDotOff);
        // A picture that fails to load leaves the dot as it was.
        if (sprite) m_Point[i]->m_sprite = *sprite;
    }
}

void HelpView::ClickBack() {
    // A panel without a parent is left in place.
    if (platform::Transform* parent = GetTransform().Parent())
        platform::Destroy(parent->GetGameObject());
}
