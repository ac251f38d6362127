/*
 * Routes a press of the button to ClosePage with the page object itself and the fading treatment
 * of its texts; Start installs the handler, and an unset TrdPage makes Close do nothing.
 */
#include "screens/TrdPageClose.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "screens/PageClose.h"

void TrdPageClose::Register(platform::ComponentRegistry& registry) {
    registry.Add<TrdPageClose>("TrdPageClose",
                               {platform::Field("TrdPage", &TrdPageClose::TrdPage)});
}

void TrdPageClose::Start() {
    OnButtonClick(*this,
                  [](platform::Component& self) { static_cast<TrdPageClose&>(self).Close(); });
}

void TrdPageClose::Close() {
    if (TrdPage) ClosePage(*this, *TrdPage, PageTexts::Fade);
}
