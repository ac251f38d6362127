// WebRequest in the browser's build: the browser's fetch (through Emscripten) in place of
// libcurl. Its answers arrive between frames and are handed over by AdvanceWebRequests, on the
// frame loop, as the desktop's are. The browser follows redirects and checks certificates itself.
#include "platform/web/WebRequest.h"

#include "platform/storage/Settings.h"
#include "platform/web/detail/RequestRules.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

// Transfers in starting order, not owned: each enters itself on construction and leaves on
// destruction. The vector is never freed, so that a request dropped during static destruction can
// still take its transfer out.
std::vector<WebRequest::Transfer*>& Running() {
    static auto* running = new std::vector<WebRequest::Transfer*>();
    return *running;
}

}  // namespace

// Owned by the request's m_transfer. The browser's callbacks only note counts and set ended; Done,
// called from AdvanceWebRequests, later turns them into a result. The fetch holds this object's
// address as userData, so it must not be copied or moved.
struct WebRequest::Transfer {
    Transfer(WebRequest& request, WebRequestDef& def)
        : owner(request), limit(web_detail::MaxBytes()) {
        // Kept in a member because the fetch refers to the body by pointer while it runs.
        body = std::move(def.body);
        for (const auto& [name, value] : def.headers) {
            headerText.push_back(name);
            headerText.push_back(value);
        }
        // Pointers are taken only once headerText is complete: growing the vector could move its
        // strings and leave earlier pointers dangling.
        for (const std::string& text : headerText)
            headers.push_back(text.c_str());
        // The list alternates names and values and ends at a null, so one header makes three
        // entries.
        headers.push_back(nullptr);
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, def.method == WebMethod::Post ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.userData = this;
        attr.onsuccess = &Transfer::Ended;
        attr.onerror = &Transfer::Ended;
        attr.onprogress = &Transfer::Progress;
        attr.requestHeaders = headers.data();
        if (def.method == WebMethod::Post) {
            attr.requestData = body.data();
            attr.requestDataSize = body.size();
        }
        Running().push_back(this);
        fetch = emscripten_fetch(&attr, request.m_url.c_str());
    }
    ~Transfer() {
        std::erase(Running(), this);
        // Closing aborts a fetch still under way and frees its data, so Done must copy the bytes
        // before this runs.
        if (fetch) emscripten_fetch_close(fetch);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Success and failure both end here; Done tells them apart by the status.
    static void Ended(emscripten_fetch_t* fetch) {
        static_cast<Transfer*>(fetch->userData)->ended = true;
    }

    static void Progress(emscripten_fetch_t* fetch) {
        auto& self = *static_cast<Transfer*>(fetch->userData);
        self.announced = fetch->totalBytes;
        self.received = fetch->dataOffset + fetch->numBytes;
        // Ends the transfer early, before the whole body has come in. With a limit of 1000, an
        // announced length of 1500 is enough, even if only 200 bytes have arrived.
        if (self.announced > self.limit || self.received > self.limit) self.ended = true;
    }

    // Hands the answer to the request; deletes this transfer.
    void Done() {
        std::size_t size = fetch->numBytes;
        // After an early end size alone may be small, so the largest of the three counts decides,
        // compared in 64 bits.
        if (std::max<std::uint64_t>({announced, received, size}) > limit) {
            owner.Finish("response larger than " + std::to_string(limit) +
                         " bytes (setting download_max_bytes)");
            return;
        }
        // Status and body are stored before Finish, because finishing lets a waiting task read
        // them. An answer of 400 or more thus keeps its body.
        owner.m_responseCode = fetch->status;
        if (fetch->data) owner.m_bytes.assign(fetch->data, fetch->data + size);
        if (fetch->status == 0) {
            owner.Finish("the browser could not fetch " + owner.m_url);
        } else if (fetch->status >= 400) {
            // The message is built from fetch before Finish is entered, which then closes it.
            owner.Finish("HTTP " + std::to_string(fetch->status) +
                         (fetch->statusText[0] ? std::string(" ") + fetch->statusText : ""));
        } else {
            owner.Finish({});
        }
    }

    WebRequest& owner;
    emscripten_fetch_t* fetch = nullptr;
    std::string body;
    std::vector<std::string> headerText;
    std::vector<const char*> headers;
    std::size_t limit;
    std::uint64_t announced = 0;
    std::uint64_t received = 0;
    bool ended = false;
};

std::shared_ptr<WebRequest> WebRequest::Send(WebRequestDef def) {
    std::shared_ptr<WebRequest> request(new WebRequest(def.url));
    // Checked ahead of RefusalOf, which accepts file URLs. A request refused here or below is
    // returned already finished, without a transfer.
    if (web_detail::SchemeOf(def.url) == "file") {
        request->Finish("file:// URLs cannot be fetched in the browser: " + def.url);
        return request;
    }
    if (std::string refused = web_detail::RefusalOf(def); !refused.empty()) {
        request->Finish(std::move(refused));
        return request;
    }
    request->m_transfer = std::make_unique<Transfer>(*request, def);
    return request;
}

WebRequest::WebRequest(std::string url) : m_url(std::move(url)) {}

WebRequest::~WebRequest() = default;

// An unannounced length counts as 0 and reports 0 until the end; 512 of 2048 bytes gives 0.25.
float WebRequest::progress() const {
    if (isDone()) return 1.0f;
    if (!m_transfer || m_transfer->announced == 0) return 0.0f;
    return std::min(
        1.0f, static_cast<float>(m_transfer->received) / static_cast<float>(m_transfer->announced));
}

void WebRequest::Finish(std::string error) {
    // The transfer goes first and the error is set next, so that code woken by Complete or Fail
    // sees a settled request.
    m_transfer.reset();
    m_error = std::move(error);
    if (m_error.empty()) {
        Complete();
    } else {
        Fail();
    }
}

void AdvanceWebRequests() {
    // A finished request may start or drop others: the list is read afresh after each.
    for (bool found = true; found;) {
        found = false;
        for (WebRequest::Transfer* transfer : Running()) {
            if (!transfer->ended) continue;
            // Done removes the transfer from the list being looped over, which invalidates the
            // loop's iterators, hence the break. With A, B and C listed and A and C ended, the
            // first pass finishes A, the second skips B and finishes C, and the third finds
            // nothing and stops.
            transfer->Done();
            found = true;
            break;
        }
    }
}

}  // namespace platform
