/*
 * Resets the message layer in place, so references from Hooks::Installed stay valid.
 */
#include "net/Runtime.h"

#include "net/Hooks.h"
#include "net/transport/ProtoDic.h"
#include "util/Runtime.h"

namespace Net {

void ResetRuntime() {
    Hooks::Installed() = {};
    Proto::ProtoDic::Clear();
    Util::ResetRuntime();
}

}  // namespace Net
