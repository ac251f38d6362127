/*
 * Starts the shared timers in Awake and raises m_isLoad in Start; each stage also schedules one
 * hook 2 s ahead, and both hooks have empty bodies.
 */
#include "rules/AppInit.h"

#include "platform/resources/ComponentRegistry.h"
#include "services/TimeTaskManager.h"

void AppInit::Register(platform::ComponentRegistry& registry) {
    registry.Add<AppInit>("AppInit");
}

void AppInit::Awake() {
    TimeTaskManager::Instance().start();
    Invoke("LoadPool", 2.0f, [this] { LoadPool(); });
}

void AppInit::Start() {
    m_isLoad = true;
    Invoke("ToLogin", 2.0f, [this] { ToLogin(); });
}
