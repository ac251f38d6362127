// Posts one request to a web endpoint as a JSON envelope signed with the salted MD5 of its data,
// and hands the payload of a successful reply to NetManager. Completions run on the frame loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Component;
class WebRequest;
}  // namespace platform

namespace Net {

class HttpClient {
public:
    // Sends the envelope as a POST; the reply is waited for by a stepwise task on host (the
    // message manager), so it is dropped if host goes first. Nothing is sent, with an error
    // logged, when the sign salt is not set.
    static void Init(const std::string& url, std::string_view data, std::int32_t actionId,
                     platform::Component& host);

    // {"msgId":0,"sid":"","uid":0,"actionId":A,"sign":S,"data":D} with S the upper-case MD5 of
    // data + the setting "http_sign_salt"; nothing when the salt is not set.
    static std::optional<std::string> RequestBody(std::string_view data, std::int32_t actionId);

    // A reply with status 200 or 400 whose envelope has result 0 goes to
    // NetManager::DispatchHttpProto; other statuses and results are dropped; a reply that is
    // not an envelope logs "接收error". Nothing is retried.
    static void OnRequestFinished(const platform::WebRequest& response);
};

}  // namespace Net
