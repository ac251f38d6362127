#include "net/transport/HttpUrlConst.h"

#include "platform/Log.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Net::HttpUrlConst {
namespace {

constexpr const char* kDefaultHost = "127.0.0.1";
constexpr std::array<std::int32_t, 11> kMainGameActions = {1001, 2001, 2002, 2003, 2004, 2005,
                                                           4001, 4002, 4003, 4004, 4005};

// A host setting may name a host and a port, nothing more: no path, query or user part that
// would send the request elsewhere.
bool IsHost(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

// Empty when the settings are not usable; the error names the setting, never its value.
std::string Address(const char* hostKey, const char* path) {
    const auto& settings = platform::Settings::Current();
    std::string scheme = settings.GetString("web_scheme", "http");
    if (scheme != "http" && scheme != "https") {
        platform::Log::Error("setting web_scheme is neither http nor https");
        return {};
    }
    std::string host = settings.GetString(hostKey, kDefaultHost);
    if (!IsHost(host)) {
        platform::Log::Error("setting {} is not a host name with an optional port", hostKey);
        return {};
    }
    return scheme + "://" + host + path;
}

}  // namespace

std::string Web_UserCenter() {
    return Address("web_main_host", "/client/request");
}
std::string Web_GameCenter() {
    return Address("web_center_host", "/gc");
}
std::string Web_PayCenter() {
    return Address("web_center_host", "/pc");
}
std::string Web_GameTop() {
    return Address("web_center_host", "/gt");
}
std::string Web_MainGame() {
    return Address("web_main_host", "/client/request");
}

std::optional<std::string> UrlOf(std::int32_t actionId) {
    if (std::find(kMainGameActions.begin(), kMainGameActions.end(), actionId) ==
        kMainGameActions.end())
        return std::nullopt;
    std::string url = Web_MainGame();
    if (url.empty()) return std::nullopt;
    return url;
}

}  // namespace Net::HttpUrlConst
