/*
 * Runs all fetches on one shared curl multi handle that is polled, not waited on. Send checks the
 * scheme and headers, then creates a Transfer, whose constructor sets up an easy handle and adds
 * it to the multi handle. AdvanceWebRequests lets curl work, and curl calls Header and Write,
 * which fill the status line and the owner's bytes. A finished transfer goes through Done and
 * Outcome to Finish, which destroys the Transfer before completing or failing the request. Refused
 * and aborted requests end in Finish too.
 */
#include "platform/web/WebRequest.h"

#include "platform/Settings.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {
namespace {

constexpr long long kDefaultMaxBytes = 64ll << 20;
// A long, because curl_easy_setopt is variadic and reads this option as one.
constexpr long kReadBufferBytes = 128 * 1024;
// Rounds of reading per frame: enough for a fast loopback or LAN download to keep up with the
// socket, few enough that a frame never stalls (at most rounds x buffer bytes per frame).
constexpr int kRoundsPerFrame = 64;

// The one multi handle. Never freed: requests held by process-wide objects may outlive main.
struct Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    CURLM* handle = nullptr;
    int running = 0;              // easy handles added
    std::size_t receivedNow = 0;  // bytes taken in by the current round
};

Multi& TheMulti() {
    static Multi* multi = new Multi();
    return *multi;
}

bool HasSupportedScheme(std::string_view url) {
    std::size_t end = url.find("://");
    if (end == std::string_view::npos) return false;
    std::string scheme(url.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "file";
}

// A line break inside a header would end it early and send the rest as a header of its own.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Zero or a negative setting means the default, not "no limit". Each Transfer reads it once, so a
// change affects later requests only.
std::size_t MaxBytes() {
    long long limit = Settings::Current().GetInt("download_max_bytes", kDefaultMaxBytes);
    return static_cast<std::size_t>(limit > 0 ? limit : kDefaultMaxBytes);
}

}  // namespace

// Owns the easy handle, the header list and the body. Curl holds raw pointers to this object and
// its buffers, so it must stay at one address while the handle lives; hence no copying.
struct WebRequest::Transfer {
    Transfer(WebRequest& request, WebRequestDef& def) : owner(request), limit(MaxBytes()) {
        easy = curl_easy_init();
        body = std::move(def.body);
        curl_easy_setopt(easy, CURLOPT_URL, request.m_url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server must not be able to send the client to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadBufferBytes);
        // Refuses early when the announced length is already too large; Write counts the bytes for
        // answers that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (def.method == WebMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // Curl does not copy these bytes, so they must come from the member, which outlives
            // the handle, and not from def.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
            // The explicit size lets a body holding zero bytes go out whole.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(body.size()));
        }
        for (const auto& [name, value] : def.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        Multi& multi = TheMulti();
        curl_multi_add_handle(multi.handle, easy);
        ++multi.running;
    }
    // The easy handle must leave the multi handle before its cleanup, and the header list is freed
    // last because the handle refers to it.
    ~Transfer() {
        Multi& multi = TheMulti();
        curl_multi_remove_handle(multi.handle, easy);
        --multi.running;
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Curl passes 1 as the item size, so the third parameter is the byte count. A chunk that would
    // pass the limit is dropped whole: with a limit of 100 and 90 bytes held, a chunk of 20 leaves
    // 90 and ends the transfer.
    static std::size_t Write(char* data, std::size_t, std::size_t size, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::vector<std::uint8_t>& bytes = self.owner.m_bytes;
        if (bytes.size() + size > self.limit) {
            self.overLimit = true;
            return 0;  // curl ends the transfer with a write error
        }
        bytes.insert(bytes.end(), data, data + size);
        TheMulti().receivedNow += size;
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

    // Why the finished transfer failed; empty when it did not.
    std::string Outcome(CURLcode code) {
        // Tested first, because curl reports a stop made by Write only as a general write error.
        if (overLimit || code == CURLE_FILESIZE_EXCEEDED)
            return "response larger than " + std::to_string(limit) +
                   " bytes (setting download_max_bytes)";
        // The error buffer holds the more specific text but can be empty; then curl's generic text
        // for the code is used.
        if (code != CURLE_OK) return errorText[0] ? errorText : curl_easy_strerror(code);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &owner.m_responseCode);
        // Curl counts a 404 as a successful transfer here, so HTTP failures are recognised by
        // status. The error then reads like "HTTP/1.1 404 Not Found".
        if (owner.m_responseCode >= 400)
            return statusLine.empty() ? "HTTP " + std::to_string(owner.m_responseCode) : statusLine;
        return {};
    }

    WebRequest& owner;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t limit;
    std::string statusLine;
    bool overLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

// A refused request still comes back as an object, already failed, so callers check one error path
// and never get null.
std::shared_ptr<WebRequest> WebRequest::Send(WebRequestDef def) {
    std::shared_ptr<WebRequest> request(new WebRequest(def.url));
    if (!HasSupportedScheme(def.url)) {
        request->Finish("unsupported URL (needs http://, https:// or file://): " + def.url);
        return request;
    }
    for (const auto& [name, value] : def.headers) {
        if (HasLineBreak(name) || HasLineBreak(value)) {
            request->Finish("header refused: a line break in \"" + name + "\"");
            return request;
        }
    }
    request->m_transfer = std::make_unique<Transfer>(*request, def);
    return request;
}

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

WebRequest::WebRequest(std::string url) : m_url(std::move(url)) {}

WebRequest::~WebRequest() = default;

// Without a known length this stays at 0 until the request is done. With 250 of 1000 bytes in, it
// gives 0.25.
float WebRequest::progress() const {
    if (isDone()) return 1.0f;
    curl_off_t length = -1;
    if (m_transfer)
        curl_easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(m_bytes.size()) / static_cast<float>(length));
}

// Does nothing once the request has ended, so a finished result keeps its own error.
void WebRequest::Abort() {
    if (m_transfer) Finish("Request aborted");
}

void WebRequest::Dispose() {
    Abort();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_bytes);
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
    for (int round = 0; round < kRoundsPerFrame && multi.running > 0; ++round) {
        multi.receivedNow = 0;
        int stillRunning = 0;
        curl_multi_perform(multi.handle, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The pointer stored as CURLOPT_PRIVATE leads from curl's handle back to its Transfer.
            WebRequest::Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is copied out before Done deletes the Transfer; message must not be used
            // after that, as removing the handle invalidates it.
            transfer->Done(message->data.result);
        }
        // A round without body bytes means nothing more is ready, so the rest waits for the next
        // frame.
        if (multi.receivedNow == 0) break;
    }
}

}  // namespace platform
