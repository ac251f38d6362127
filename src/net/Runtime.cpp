#include "net/Runtime.h"

#include "net/transport/ProtoDic.h"
#include "net/transport/TipsPopup.h"
#include "util/Runtime.h"

namespace Net {

void ResetRuntime() {
    SetTipsPopup({});
    Proto::ProtoDic::Clear();
    Util::ResetRuntime();
}

}  // namespace Net
