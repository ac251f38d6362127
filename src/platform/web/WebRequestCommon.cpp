// The parts of a web request that do not depend on how it is carried.
#include "platform/storage/Settings.h"
#include "platform/web/WebRequest.h"
#include "platform/web/detail/RequestRules.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>
#include <vector>

namespace platform {
namespace web_detail {
namespace {

// 64 * 2^20 = 67,108,864 bytes.
constexpr long long kDefaultMaxBytes = 64ll << 20;

// Zero, negative and too large values give the fallback instead of being clamped, so a time-out
// cannot be switched off by setting it to 0. The range is checked before the cast: where long has
// 32 bits, 3000000000 falls back too.
long Setting(const char* key, long fallback) {
    long long value = Settings::Current().GetInt(key, fallback);
    return value > 0 && value <= LONG_MAX ? static_cast<long>(value) : fallback;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string SchemeOf(std::string_view url) {
    std::size_t end = url.find("://");
    if (end == std::string_view::npos) return {};
    std::string scheme(url.substr(0, end));
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

std::string RefusalOf(const WebRequestDef& def) {
    std::string scheme = SchemeOf(def.url);
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return "unsupported URL (needs http://, https:// or file://): " + def.url;
    // A line break inside a name or value would begin a further header line in the request.
    for (const auto& [name, value] : def.headers)
        if (HasLineBreak(name) || HasLineBreak(value))
            return "header refused: a line break in \"" + name + "\"";
    return {};
}

std::size_t MaxBytes() {
    long long limit = Settings::Current().GetInt("download_max_bytes", kDefaultMaxBytes);
    // Zero or less means the default, not "unlimited".
    return static_cast<std::size_t>(limit > 0 ? limit : kDefaultMaxBytes);
}

// By default 15 s to connect, 30 s below 64 bytes a second, and 5 minutes in all.
TimeOuts CurrentTimeOuts() {
    return {.connectMs = Setting("web_connect_timeout_ms", 15000),
            .lowSpeedBytes = Setting("web_low_speed_bytes", 64),
            .lowSpeedSeconds = Setting("web_low_speed_seconds", 30),
            .totalMs = Setting("web_total_timeout_ms", 300000)};
}

}  // namespace web_detail

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    WebRequestDef def;
    def.url = std::move(url);
    return Send(std::move(def));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             WebHeaders headers) {
    return Send({.url = std::move(url),
                 .method = WebMethod::Post,
                 .headers = std::move(headers),
                 .body = std::move(body)});
}

void WebRequest::Abort() {
    // A request without a transfer has already ended; its result stands and it is not completed
    // twice.
    if (m_transfer) Finish("Request aborted");
}

void WebRequest::Dispose() {
    Abort();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // It follows Abort, after which no transfer adds bytes.
    std::vector<std::uint8_t>().swap(m_bytes);
}

}  // namespace platform
