#include "services/Runtime.h"

#include "engine/Runtime.h"
#include "services/AndroidControl.h"
#include "services/AndroidHelper.h"
#include "services/EventsMgr.h"

void ResetServicesRuntime() {
    AndroidHelper::m_isNoAd = false;
    // Its handlers point at objects that are about to go.
    EventsMgr::Instance() = EventsMgr();
    AndroidControl::SetVibrationSetting({});
    Engine::ResetRuntime();
}
