/*
 * Holds the one shared hook set, built on first use.
 */
#include "services/Hooks.h"

ServicesHooks& ServicesHooks::Installed() {
    static ServicesHooks hooks;
    return hooks;
}
