#include "rules/AppConst.h"

#include "platform/Settings.h"

std::string AppConst::SocketAddress() {
    return platform::Settings::Current().GetString("socket_address", "");
}

void AppConst::ReadSettings() {
    m_isTest = platform::Settings::Current().GetInt("test_layout", 0) != 0;
}
