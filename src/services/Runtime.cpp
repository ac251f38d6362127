#include "services/Runtime.h"

#include "engine/Runtime.h"
#include "services/AndroidHelper.h"
#include "services/EventsMgr.h"
#include "services/Hooks.h"

void ResetServicesRuntime() {
    AndroidHelper::m_isNoAd = false;
    // Its handlers point at objects that are about to go.
    EventsMgr::Instance() = EventsMgr();
    ServicesHooks::Installed() = {};
    Engine::ResetRuntime();
}
