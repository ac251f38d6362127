// What every web request backend (libcurl on the desktop, the browser's fetch) checks the same
// way before it starts a transfer.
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

}  // namespace platform::web_detail
