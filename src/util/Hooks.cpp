/*
 * Keeps the process's one Hooks object, whose hooks start out empty.
 */
#include "util/Hooks.h"

namespace Util {

Hooks& Hooks::Installed() {
    static Hooks hooks;
    return hooks;
}

}  // namespace Util
