#include "platform/web/WebRequest.h"

#include "platform/web/detail/CurlLibrary.h"
#include "platform/web/detail/RequestRules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr long kReadBufferBytes = 128 * 1024;
// Rounds of reading per frame: enough for a fast loopback or LAN download to keep up with the
// socket, few enough that a frame never stalls.
constexpr int kRoundsPerFrame = 64;
// What all requests together take in per frame. libcurl reads a socket or a file for as long as
// it has data, so the budget is kept by pausing a transfer that reaches it until the next frame.
constexpr std::size_t kFrameBudgetBytes = std::size_t(kRoundsPerFrame) * kReadBufferBytes;

// The one multi handle. Never freed: requests held by process-wide objects may outlive main.
struct Multi {
    // Opens libcurl and the handle for the first request.
    Result<void> Open() {
        if (curl) return {};
        Result<const web_detail::CurlCalls*> opened = web_detail::OpenCurl();
        if (!opened.Ok()) return Fail(opened.Error());
        curl = opened.Value();
        handle = curl->multi_init();
        return {};
    }
    const web_detail::CurlCalls* curl = nullptr;
    CURLM* handle = nullptr;
    int running = 0;                           // easy handles added
    std::size_t receivedNow = 0;               // bytes taken in by the current round
    std::size_t receivedThisFrame = 0;         // bytes taken in by the current frame
    std::vector<CURL*> paused;                 // transfers that met the frame's budget
    std::vector<WebRequest::Transfer*> files;  // file:// transfers, read here
};

Multi& TheMulti() {
    static Multi* multi = new Multi();
    return *multi;
}

// Only once a request has opened libcurl (Send).
const web_detail::CurlCalls& Curl() {
    return *TheMulti().curl;
}

// The local path a file:// URL names, decoded; nothing for a URL naming another host.
std::optional<std::string> FilePath(const std::string& url) {
    CURLU* parts = Curl().url();
    char* path = nullptr;
    bool ok = Curl().url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
              Curl().url_get(parts, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK;
    std::optional<std::string> found;
    if (ok) found = path;
    Curl().free(path);
    Curl().url_cleanup(parts);
    return found;
}

}  // namespace

struct WebRequest::Transfer {
    Transfer(WebRequest& request, WebRequestDef& def)
        : owner(request), limit(web_detail::MaxBytes()), timeOuts(web_detail::CurrentTimeOuts()) {
        // libcurl reads a whole file in one go and cannot pause it, so files are read here, a
        // frame's budget at a time.
        if (web_detail::SchemeOf(request.m_url) == "file") {
            OpenFile();
            return;
        }
        const web_detail::CurlCalls& curl = Curl();
        easy = curl.easy_init();
        body = std::move(def.body);
        curl.easy_setopt(easy, CURLOPT_URL, request.m_url.c_str());
        curl.easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server must not be able to send the client to a local file.
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl.easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadBufferBytes);
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
        curl.easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeOuts.connectMs);
        curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, timeOuts.lowSpeedBytes);
        curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeOuts.lowSpeedSeconds);
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeOuts.totalMs);
        if (def.method == WebMethod::Post) {
            curl.easy_setopt(easy, CURLOPT_POST, 1L);
            curl.easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(body.size()));
        }
        for (const auto& [name, value] : def.headers)
            headers = curl.slist_append(headers, (name + ": " + value).c_str());
        if (headers) curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        Multi& multi = TheMulti();
        curl.multi_add_handle(multi.handle, easy);
        ++multi.running;
    }
    ~Transfer() {
        Multi& multi = TheMulti();
        if (!easy) {
            std::erase(multi.files, this);
            if (file >= 0) ::close(file);
            return;
        }
        std::erase(multi.paused, easy);
        Curl().multi_remove_handle(multi.handle, easy);
        --multi.running;
        Curl().easy_cleanup(easy);
        Curl().slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static std::size_t Write(char* data, std::size_t, std::size_t size, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::vector<std::uint8_t>& bytes = self.owner.m_bytes;
        if (bytes.size() + size > self.limit) {
            self.overLimit = true;
            return 0;  // curl ends the transfer with a write error
        }
        Multi& multi = TheMulti();
        if (multi.receivedThisFrame > 0 && multi.receivedThisFrame + size > kFrameBudgetBytes) {
            // curl keeps this block and hands it over again once the transfer is resumed
            multi.paused.push_back(self.easy);
            return CURL_WRITEFUNC_PAUSE;
        }
        bytes.insert(bytes.end(), data, data + size);
        multi.receivedNow += size;
        multi.receivedThisFrame += size;
        return size;
    }

    // Called for each header line. A line starting with "HTTP/" opens a new response, so after
    // redirects the status line is that of the last one.
    static std::size_t Header(char* data, std::size_t, std::size_t size, void* user) {
        std::string_view line(data, size);
        if (line.starts_with("HTTP/")) {
            auto& self = *static_cast<Transfer*>(user);
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                line.remove_suffix(1);
            self.statusLine = line;
            // Only the final response's body is kept; a redirect's is dropped by curl.
            self.owner.m_bytes.clear();
        }
        return size;
    }

    // Ends the request; deletes this transfer.
    void Done(CURLcode code) { owner.Finish(Outcome(code)); }

    void OpenFile() {
        // Failures are told at the first read, in the frame, as libcurl's are.
        TheMulti().files.push_back(this);
        std::optional<std::string> path = FilePath(owner.m_url);
        if (!path) {
            startError = "not a local file URL: " + owner.m_url;
            return;
        }
        // Non-blocking, so that a FIFO in the file's place cannot stall the frame.
        file = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat info {};
        if (file < 0 || ::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
            startError = "Couldn't open file " + *path;
            return;
        }
        fileSize = static_cast<std::uint64_t>(info.st_size);
        if (fileSize > limit) {
            startError = LimitText();
            return;
        }
        owner.m_bytes.reserve(static_cast<std::size_t>(fileSize));
    }

    // Reads on up to the frame's budget; ends the request at the end of the file (deleting
    // this transfer).
    void ReadFile() {
        if (!startError.empty()) return owner.Finish(startError);
        Multi& multi = TheMulti();
        std::vector<std::uint8_t>& bytes = owner.m_bytes;
        while (multi.receivedThisFrame < kFrameBudgetBytes) {
            std::size_t want = std::min<std::size_t>(kReadBufferBytes,
                                                     kFrameBudgetBytes - multi.receivedThisFrame);
            std::size_t at = bytes.size();
            bytes.resize(at + want);
            ssize_t got = ::read(file, bytes.data() + at, want);
            int error = errno;
            bytes.resize(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got < 0 && error == EINTR) continue;
            if (got < 0)
                return owner.Finish(std::error_code(error, std::generic_category()).message());
            if (got == 0) return owner.Finish({});
            // The file may grow while it is read.
            if (bytes.size() > limit) return owner.Finish(LimitText());
            multi.receivedThisFrame += static_cast<std::size_t>(got);
        }
    }

    std::string LimitText() const {
        return "response larger than " + std::to_string(limit) +
               " bytes (setting download_max_bytes)";
    }

    // Why the finished transfer failed; empty when it did not.
    std::string Outcome(CURLcode code) {
        if (overLimit || code == CURLE_FILESIZE_EXCEEDED) return LimitText();
        if (code == CURLE_OPERATION_TIMEDOUT) return TimedOut();
        if (code != CURLE_OK) return errorText[0] ? errorText : Curl().easy_strerror(code);
        Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &owner.m_responseCode);
        if (owner.m_responseCode >= 400)
            return statusLine.empty() ? "HTTP " + std::to_string(owner.m_responseCode) : statusLine;
        return {};
    }

    // Which of the three time-outs ended the transfer, and the setting that sets it.
    std::string TimedOut() {
        if (std::string_view(errorText).starts_with("Operation too slow"))
            return "timed out: under " + std::to_string(timeOuts.lowSpeedBytes) +
                   " bytes a second for " + std::to_string(timeOuts.lowSpeedSeconds) +
                   " s (settings web_low_speed_bytes, web_low_speed_seconds)";
        curl_off_t connected = 0;
        Curl().easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
        if (connected == 0)
            return "timed out: no connection within " + std::to_string(timeOuts.connectMs) +
                   " ms (setting web_connect_timeout_ms)";
        return "timed out: not done within " + std::to_string(timeOuts.totalMs) +
               " ms (setting web_total_timeout_ms)";
    }

    WebRequest& owner;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t limit;
    web_detail::TimeOuts timeOuts;
    std::string statusLine;
    bool overLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};
    int file = -1;               // file:// only
    std::uint64_t fileSize = 0;  // file:// only
    std::string startError;      // why the transfer could not start
};

std::shared_ptr<WebRequest> WebRequest::Send(WebRequestDef def) {
    std::shared_ptr<WebRequest> request(new WebRequest(def.url));
    if (std::string refused = web_detail::RefusalOf(def); !refused.empty()) {
        request->Finish(std::move(refused));
        return request;
    }
    if (Result<void> opened = TheMulti().Open(); !opened.Ok()) {
        request->Finish("web requests need libcurl: " + opened.Error());
        return request;
    }
    request->m_transfer = std::make_unique<Transfer>(*request, def);
    return request;
}

WebRequest::WebRequest(std::string url) : m_url(std::move(url)) {}

WebRequest::~WebRequest() = default;

float WebRequest::progress() const {
    if (isDone()) return 1.0f;
    curl_off_t length = -1;
    if (m_transfer && m_transfer->easy)
        Curl().easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    else if (m_transfer)
        length = static_cast<curl_off_t>(m_transfer->fileSize);
    if (length <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(m_bytes.size()) / static_cast<float>(length));
}

// Takes the error by value because the Transfer that produced it is destroyed first. An empty
// error means success.
void WebRequest::Finish(std::string error) {
    m_transfer.reset();
    m_error = std::move(error);
    if (m_error.empty()) {
        Complete();
    } else {
        Fail();
    }
}

void AdvanceWebRequests() {
    Multi& multi = TheMulti();
    multi.receivedThisFrame = 0;
    // Resuming hands a paused transfer its kept block at once, counted against this frame.
    for (CURL* easy : std::exchange(multi.paused, {}))
        Curl().easy_pause(easy, CURLPAUSE_CONT);
    // Over a copy: a request that ends may end others (its waiting task runs at once), so each
    // is looked up again before it is read.
    for (WebRequest::Transfer* file : std::vector(multi.files))
        if (std::find(multi.files.begin(), multi.files.end(), file) != multi.files.end())
            file->ReadFile();
    for (int round = 0; round < kRoundsPerFrame && multi.running > 0; ++round) {
        multi.receivedNow = 0;
        int stillRunning = 0;
        Curl().multi_perform(multi.handle, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = Curl().multi_info_read(multi.handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest::Transfer* transfer = nullptr;
            Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Done(message->data.result);
        }
        if (multi.receivedNow == 0 || multi.receivedThisFrame >= kFrameBudgetBytes) break;
    }
}

}  // namespace platform
