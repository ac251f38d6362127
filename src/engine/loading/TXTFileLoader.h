// Fetches a whole text or binary file by URL and hands it to a callback: the way the asset
// catalogs read their catalog text. URLs of single-byte characters (and every URL on a phone) go
// through a web request on the task host; on the desktop any other URL is read from the file
// system at once. Bytes pass through the bundle descrambler. Main thread only.
#pragma once

#include "platform/run/Coroutine.h"
#include "util/Singleton.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class TXTFileLoader : public Util::Singleton<TXTFileLoader> {
public:
    using OnFinishLoadTXTCall = std::function<void(const std::string& text)>;
    using OnFinishLoadBytesCall =
        std::function<void(std::vector<std::uint8_t> bytes, std::any data)>;

    // At most one callback waits per URL: a second request replaces the first, and the first
    // fetch to finish calls the one waiting. A failed fetch logs "error = " + why and calls
    // nobody; the callback stays registered until the URL is asked for again.
    void LoadTXTFileByName(OnFinishLoadTXTCall call, const std::string& url,
                           const std::string& encoding);
    void LoadBytesByPath(OnFinishLoadBytesCall call, const std::string& url, std::any data);

    // The stepwise tasks behind them.
    platform::Task LoadTXT(std::string url);
    platform::Task LoadBytes(std::string url, std::any data);

    std::map<std::string, OnFinishLoadTXTCall> m_finishTXTCall;
    std::map<std::string, OnFinishLoadBytesCall> m_finishBytesCall;

private:
    friend class Util::Singleton<TXTFileLoader>;
    TXTFileLoader() = default;
};

}  // namespace Engine
