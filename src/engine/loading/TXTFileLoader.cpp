/*
 * Registers a callback under its URL, then takes one of two routes: a coroutine around a web
 * request, or a blocking read that answers before the call returns. On success both routes move
 * the callback out of its map, erase the entry and only then call it, so a callback may ask for
 * the same URL again without its new registration being erased. Text and bytes have separate maps,
 * so one URL can have one of each waiting.
 */
#include "engine/loading/TXTFileLoader.h"

#include "engine/loading/MonoManager.h"
#include "engine/toolbox/SystemManager.h"
#include "platform/Log.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/web/WebRequest.h"

#include <optional>

namespace Engine {
namespace {

using platform::Log;

bool UsesWebRequest(const std::string& url) {
    return SystemManager::CalculateString(url) == 0 || SystemManager::CheckIsMobilePlatform();
}

// Without a host the task is dropped unrun, and the callback registered before it stays in its
// map.
void Start(platform::Task task) {
    if (MonoManager* host = MonoManager::Instance()) host->StartCoroutine(std::move(task));
}

// Tables and bundles are read this way, the bundles are the big ones.
constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;

// The direct path: the file after the URL's scheme, read whole.
std::optional<std::string> ReadDirect(const std::string& url) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        Log::Error("cannot read \"{}\": the URL has no scheme", url);
        return std::nullopt;
    }
    std::string file = url.substr(scheme + 3);
    platform::FileRead read = platform::ReadWholeFile(file, kMaxFileBytes);
    switch (read.status) {
        case platform::FileRead::Status::Read:
            return std::move(read.text);
        case platform::FileRead::Status::Missing:
            Log::Error("cannot read \"{}\": no such file", file);
            break;
        case platform::FileRead::Status::TooLarge:
            Log::Error("cannot read \"{}\": it holds more than {} bytes", file, kMaxFileBytes);
            break;
        case platform::FileRead::Status::Unreadable:
            Log::Error("cannot read \"{}\": {}", file, read.error);
            break;
    }
    return std::nullopt;
}

}  // namespace

void TXTFileLoader::LoadTXTFileByName(OnFinishLoadTXTCall call, const std::string& url,
                                      const std::string&) {
    // Registered before the route is chosen, because the web task takes no callback and looks it
    // up by URL when the answer arrives.
    m_finishTXTCall[url] = std::move(call);
    if (UsesWebRequest(url)) {
        Start(LoadTXT(url));
        return;
    }
    // Text is kept as UTF-8 whatever encoding the caller names; the callers name "utf-8".
    std::optional<std::string> text = ReadDirect(url);
    if (!text) return;
    OnFinishLoadTXTCall registered = std::move(m_finishTXTCall[url]);
    m_finishTXTCall.erase(url);
    if (registered) registered(*text);
}

void TXTFileLoader::LoadBytesByPath(OnFinishLoadBytesCall call, const std::string& url,
                                    std::any data) {
    m_finishBytesCall[url] = std::move(call);
    if (UsesWebRequest(url)) {
        // The data travels inside the task, not in the map: if a later request replaces the
        // callback, the new callback can be given the data of the earlier fetch.
        Start(LoadBytes(url, std::move(data)));
        return;
    }
    std::optional<std::string> bytes = ReadDirect(url);
    if (!bytes) return;
    OnFinishLoadBytesCall registered = std::move(m_finishBytesCall[url]);
    m_finishBytesCall.erase(url);
    if (registered)
        registered(SystemManager::DecryptBundleFile({bytes->begin(), bytes->end()}),
                   std::move(data));
}

// The URL is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
platform::Task TXTFileLoader::LoadTXT(std::string url) {
    auto www = platform::WebRequest::Get(url);
    co_await www;
    if (www->failed()) {
        Log::Info("error = {}", www->error());
        co_return;
    }
    auto registered = m_finishTXTCall.find(url);
    // With two fetches of one URL under way, the first to succeed takes the entry and the second
    // ends here.
    if (registered == m_finishTXTCall.end()) co_return;
    OnFinishLoadTXTCall call = std::move(registered->second);
    m_finishTXTCall.erase(registered);
    if (call) call(www->text());
}

platform::Task TXTFileLoader::LoadBytes(std::string url, std::any data) {
    auto www = platform::WebRequest::Get(url);
    co_await www;
    if (www->failed()) {
        Log::Info("error = {}", www->error());
        co_return;
    }
    auto registered = m_finishBytesCall.find(url);
    if (registered == m_finishBytesCall.end()) co_return;
    OnFinishLoadBytesCall call = std::move(registered->second);
    m_finishBytesCall.erase(registered);
    if (call) call(SystemManager::DecryptBundleFile(www->bytes()), std::move(data));
}

}  // namespace Engine
