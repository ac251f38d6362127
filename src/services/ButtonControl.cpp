/*
 * Writes the name of a button's game object to the log.
 */
#include "services/ButtonControl.h"

#include "platform/Log.h"
#include "platform/scene/GameObject.h"

void ButtonControl::bindSound(const platform::Component& btn) {
    platform::Log::Write(platform::LogLevel::Info, btn.GetGameObject().Name());
}
