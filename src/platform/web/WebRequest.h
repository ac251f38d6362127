// One fetch of an http, https or file:// URL over libcurl. The frame loop advances every running
// request once per frame (no thread waits on one), so results are seen on the main thread:
//
//   auto request = platform::WebRequest::Get("https://cdn.example/level.json");
//   co_await request;                   // in a stepwise task; or poll request->isDone()
//   if (!request->error().empty()) Log::Error("error: {}", request->error());
//   else Use(request->bytes());
//
// Certificates are verified; redirects are followed between http and https only. A response larger
// than the setting "download_max_bytes" (default 64 MiB) fails the request. Main thread only.
#pragma once

#include "platform/run/Coroutine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

enum class WebMethod { Get, Post };

// What to fetch. Only url is required.
struct WebRequestDef {
    std::string url;
    WebMethod method = WebMethod::Get;
    WebHeaders headers;  // sent as given; a name or value holding CR or LF is refused
    std::string body;    // sent with Post, as is
};

class WebRequest : public AsyncOperation {
public:
    // Starts the fetch. The caller owns the request; the frame loop only advances it while it
    // runs, and dropping the last reference to a running request aborts it. A URL whose scheme is
    // not http, https or file fails at once.
    static std::shared_ptr<WebRequest> Send(WebRequestDef def);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            WebHeaders headers = {});

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return m_url; }
    // Empty while running and on success. Otherwise why it failed: the transport's message,
    // the HTTP status line for a status of 400 or more (the body is still kept), "Request
    // aborted", or the size limit.
    const std::string& error() const { return m_error; }
    // Received share of the announced length, 0..1; 1 once done.
    float progress() const override;
    // The HTTP status of the last response; 0 for file:// and before an answer.
    long responseCode() const { return m_responseCode; }
    // The response body received so far.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::string text() const { return {m_bytes.begin(), m_bytes.end()}; }

    // Stops a running request: it is done at once with the error "Request aborted".
    void Abort();
    // Abort, and release what was received.
    void Dispose();

    struct Transfer;  // the libcurl side, in WebRequest.cpp

private:
    explicit WebRequest(std::string url);
    friend struct Transfer;
    void Finish(std::string error);

    std::string m_url;
    std::string m_error;
    long m_responseCode = 0;
    std::vector<std::uint8_t> m_bytes;
    std::unique_ptr<Transfer> m_transfer;  // while running
};

// The frame loop's step: moves every running request on, as far as its data has arrived.
void AdvanceWebRequests();

}  // namespace platform
