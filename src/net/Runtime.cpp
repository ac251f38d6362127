/*
 * Clears the message layer's popup and protocol tables before resetting Util.
 */
#include "net/Runtime.h"

#include "net/ProtoDic.h"
#include "net/TipsPopup.h"
#include "util/Runtime.h"

namespace Net {

void ResetRuntime() {
    SetTipsPopup({});
    Proto::ProtoDic::Clear();
    Util::ResetRuntime();
}

}  // namespace Net
