/*
 * Puts the rules' static state back to its defaults, then resets the services.
 */
#include "rules/Runtime.h"

#include "rules/AppConst.h"
#include "rules/Hooks.h"
#include "services/Runtime.h"

void ResetRulesRuntime() {
    AppConst::m_isTest = false;
    // Assigned in place, so references already taken from Installed() stay valid and see the empty
    // hooks.
    RulesHooks::Installed() = {};
    ResetServicesRuntime();
}
