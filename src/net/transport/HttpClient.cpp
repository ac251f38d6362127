/*
 * Wraps a payload in a signed JSON envelope, posts it and passes the payload of a good reply to
 * NetManager. Init builds the body through RequestBody and starts Await on the host; Await
 * suspends until the request is done and then calls OnRequestFinished. No state is kept between
 * requests, so several may be under way at once.
 */
#include "net/transport/HttpClient.h"

#include "net/codec/EncryptionAlgorithm.h"
#include "net/transport/NetManager.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/storage/JsonNesting.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/Settings.h"
#include "platform/web/WebRequest.h"

#include <boost/describe.hpp>

namespace Net {
namespace {

// The request envelope; its members in this order.
struct HttpRequestHead {
    std::int64_t msgId = 0;
    std::string sid;
    std::int64_t uid = 0;
    std::int32_t actionId = 0;
    std::string sign;
    std::string data;
};
BOOST_DESCRIBE_STRUCT(HttpRequestHead, (), (msgId, sid, uid, actionId, sign, data))

struct HttpResponseHead {
    std::int32_t result = 0;
    std::int64_t msgId = 0;
    std::string errMsg;
    std::int32_t actionId = 0;
    std::string data;
    std::string sign;
};
BOOST_DESCRIBE_STRUCT(HttpResponseHead, (), (result, msgId, errMsg, actionId, data, sign))

constexpr long kOk = 200;
constexpr long kBadRequest = 400;  // the server answers envelopes it refuses with it

// The shared pointer is taken by value, so the suspended task itself keeps the request alive until
// the reply has been read.
platform::Task Await(std::shared_ptr<platform::WebRequest> request) {
    co_await request;
    HttpClient::OnRequestFinished(*request);
}

}  // namespace

std::optional<std::string> HttpClient::RequestBody(std::string_view data, std::int32_t actionId) {
    std::optional<std::string> salt = platform::Settings::Current().GetString("http_sign_salt");
    if (!salt || salt->empty()) {
        platform::Log::Error("setting http_sign_salt is not set; HTTP request {} is not sent",
                             actionId);
        return std::nullopt;
    }
    HttpRequestHead head;
    head.actionId = actionId;
    head.data = std::string(data);
    // The data comes first, then the salt: data "ab" with salt "xy" is hashed as "abxy". The salt
    // itself is not put in the envelope.
    head.sign = EncryptionAlgorithm::UserMd5(head.data + *salt);
    return platform::WriteJsonRecord(head);
}

void HttpClient::Init(const std::string& url, std::string_view data, std::int32_t actionId,
                      platform::Component& host) {
    std::optional<std::string> body = RequestBody(data, actionId);
    if (!body) return;
    auto request = platform::WebRequest::Post(
        url, std::move(*body),
        {{"Content-type", "application/json; charset=utf-8"}, {"Accept", "application/json"}});
    host.StartCoroutine(Await(std::move(request)));
}

void HttpClient::OnRequestFinished(const platform::WebRequest& response) {
    long status = response.responseCode();
    if (status != kOk && status != kBadRequest) return;
    std::string body = response.text();
    HttpResponseHead head;
    // The nesting check comes first and short-circuits, so a body nested too deep never reaches
    // the JSON reader.
    if (platform::NestsTooDeep(body) || !platform::ReadJsonRecord(body, head).Ok()) {
        platform::Log::Error("接收error");
        return;
    }
    // The handler is chosen by the action id in the reply, not by the one that was sent.
    if (head.result == 0) NetManager::Instance().DispatchHttpProto(head.actionId, head.data);
}

}  // namespace Net
