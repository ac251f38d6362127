/*
 * Holds the one hook set, built on the first call and handed out by reference, so installers and
 * callers share it.
 */
#include "rules/Hooks.h"

RulesHooks& RulesHooks::Installed() {
    static RulesHooks hooks;
    return hooks;
}
