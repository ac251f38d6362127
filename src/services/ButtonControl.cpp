/*
 * Reads the name of a component's game object and logs it, leaving the component unchanged.
 */
#include "services/ButtonControl.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void ButtonControl::bindSound(const platform::Component& btn) {
    platform::Log::Write(platform::LogLevel::Info, btn.GetGameObject().Name());
}
