/*
 * Reads run-time settings; m_isTest stays false until ReadSettings finds a non-zero value.
 */
#include "rules/AppConst.h"

#include "net/transport/SocketClient.h"
#include "platform/storage/Settings.h"

std::string AppConst::SocketAddress() {
    return Net::SocketClient::ServerAddress();
}

void AppConst::ReadSettings() {
    m_isTest = platform::Settings::Current().GetInt("test_layout", 0) != 0;
}
