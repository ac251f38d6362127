/*
 * Clears static settings and hooks, which outlive the manager instances, before resetting the
 * services.
 */
#include "rules/Runtime.h"

#include "rules/AppConst.h"
#include "rules/GameManager.h"
#include "services/Runtime.h"

void ResetRulesRuntime() {
    AppConst::m_isTest = false;
    GameManager::SetGameScreenHook({});
    GameManager::SetReviveHook({});
    ResetServicesRuntime();
}
