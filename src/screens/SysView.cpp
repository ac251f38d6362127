/*
 * Ties the time scale to the panel's active state: clickClose only deactivates the object, and the
 * clock restarts through OnDisable, so hiding the panel in another way resumes the game too.
 */
#include "screens/SysView.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiMethods.h"

void SysView::Register(platform::ComponentRegistry& registry) {
    registry.Add<SysView>("SysView");
    platform::UiMethods::Add("SysView", "clickClose", &SysView::clickClose);
}

void SysView::OnEnable() {
    platform::Time::SetTimeScale(0.0f);
}

// The scale becomes 1 whatever it was before the panel opened.
void SysView::OnDisable() {
    platform::Time::SetTimeScale(1.0f);
}

void SysView::clickClose() {
    GetGameObject().SetActive(false);
}
