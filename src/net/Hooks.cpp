/*
 * Hands out one process-wide hook set, built on first call.
 */
#include "net/Hooks.h"

namespace Net {

Hooks& Hooks::Installed() {
    static Hooks hooks;
    return hooks;
}

}  // namespace Net
