/*
 * Connects a button press to ClosePage for the dialog body: Start installs the handler, and Close
 * passes on the game object that carries the SecPage image, or does nothing while that reference
 * is unset.
 */
#include "screens/SecPageClose.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/PageClose.h"

void SecPageClose::Register(platform::ComponentRegistry& registry) {
    registry.Add<SecPageClose>("SecPageClose",
                               {platform::Field("SecPage", &SecPageClose::SecPage)});
}

void SecPageClose::Start() {
    OnButtonClick(*this,
                  [](platform::Component& self) { static_cast<SecPageClose&>(self).Close(); });
}

void SecPageClose::Close() {
    if (SecPage) ClosePage(*this, SecPage->GetGameObject(), PageTexts::Destroy);
}
