// What every web request backend (libcurl on the desktop, the browser's fetch) checks the same
// way before it starts a transfer, and the limits it reads from the settings.
#pragma once

#include "platform/web/WebRequest.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::web_detail {

// The URL's scheme in lower case; empty when it has none.
std::string SchemeOf(std::string_view url);
// Why a request must not start (a scheme other than http, https or file; a header with a line
// break), or empty.
std::string RefusalOf(const WebRequestDef& def);
// The most bytes one response may bring (setting download_max_bytes).
std::size_t MaxBytes();

// Time-outs, settable: a server that accepts and never answers, or answers a byte at a time,
// must not keep a caller waiting for ever.
struct TimeOuts {
    long connectMs;
    long lowSpeedBytes;    // a transfer slower than this many bytes a second ...
    long lowSpeedSeconds;  // ... for this long fails
    long totalMs;
    bool operator==(const TimeOuts&) const = default;
};
// The settings web_connect_timeout_ms, web_low_speed_bytes, web_low_speed_seconds and
// web_total_timeout_ms; each one below 1 or missing gives its default.
TimeOuts CurrentTimeOuts();

}  // namespace platform::web_detail
