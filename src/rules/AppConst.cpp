#include "rules/AppConst.h"

#include "platform/Settings.h"

std::string AppConst::SocketAddress() {
    return platform::Settings::Current().GetString("socket_address", "");
}
