// HTTP requests of the message layer against a loopback HTTP server: the signed envelope, the
// headers, and which replies reach the handlers.
#include "NetFixture.h"

#include "net/codec/EncryptionAlgorithm.h"
#include "net/transport/HttpClient.h"
#include "net/transport/HttpUrlConst.h"

#include "support/LoopbackHttpServer.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

using Net::RequestMsgBase;
using Net::ResponseMsgBase;
using net_testing::NetTest;
using platform::LogLevel;

namespace {

// Appended to the payload before signing; the tests compute the expected sign from the same value.
constexpr const char* kSalt = "0123456789abcdefghijklmnopqrstuv";

struct Reply {
    int status;
    std::string body;
};

class HttpClientTest : public NetTest {
protected:
    HttpClientTest() {
        // Action 2001 is answered with a sentinel reply: once it is handled, every request sent
        // before it has been handled too.
        http.Routes().Post("/client/request", [this](const httplib::Request& request,
                                                     httplib::Response& response) {
            // The handler runs on a server thread while the test thread reads received, hence the
            // lock.
            std::lock_guard lock(mutex);
            bool sentinel = request.body.find(R"("actionId":2001)") != std::string::npos;
            // Sentinels stay out of received, but the server still counts them as hits, which
            // Settle has to add.
            if (!sentinel) received.push_back(request);
            Reply reply =
                sentinel ? Reply{200, R"({"result":0,"actionId":2001,"data":"end"})"} : next;
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
        http.Start();
        // The settings carry the server's port, so they are made after Start().
        UseWebSettings(kSalt, "127.0.0.1:" + std::to_string(http.Port()));
        manager->RegParseFun([this](ResponseMsgBase& response) { Record(response); }, 1001);
        manager->RegParseFun([this](ResponseMsgBase& response) { Record(response); }, 4005);
        manager->RegParseFun([this](ResponseMsgBase& response) { Record(response); }, 2001);
    }

    static void UseWebSettings(const char* salt, const std::string& host) {
        // Both hosts point at the same server. A null salt leaves its key out altogether, which
        // differs from an empty salt.
        nlohmann::json values = {{"web_main_host", host}, {"web_center_host", host}};
        if (salt) values["http_sign_salt"] = salt;
        platform::Settings::SetCurrent(platform::Settings(values));
    }

    void Send(std::int32_t actionId, std::string data) {
        auto request = std::make_unique<RequestMsgBase>();
        request->setType(RequestMsgBase::kHttp);
        request->setActionId(actionId);
        request->setData(std::move(data));
        manager->sendMsg(std::move(request));
    }
    // Frames until the server has answered `answered` requests besides the sentinels, then
    // sends a sentinel and frames until it is handled: the answers before it arrived first, and
    // tasks waiting on them resume in the order they started.
    void Settle(int answered) {
        // answered is the total since the start of the test, because the hits are not reset. For
        // Settle(2) after one earlier Settle the count must be exactly 3, and a request too many
        // makes the wait fail as well.
        ASSERT_TRUE(
            FramesUntil([&] { return http.Hits("/client/request") == answered + sentinels; }));
        Send(2001, "");
        ASSERT_TRUE(FramesUntil([&] { return !handled.empty() && handled.back() == "2001:end"; }));
        // Takes the sentinel's own entry away, so handled shows only the replies under test.
        handled.pop_back();
        ++sentinels;
    }
    void Record(ResponseMsgBase& response) {
        Net::MsgData data = response.getData();
        // Uses the action id of the reply, not of the request.
        handled.push_back(std::to_string(response.m_ActionId) + ":" + std::get<std::string>(data));
    }
    std::vector<httplib::Request> Received() {
        // Returns a copy made under the lock, so the caller can look through it freely.
        std::lock_guard lock(mutex);
        return received;
    }

    testing_support::LoopbackHttpServer http;
    std::mutex mutex;
    std::vector<httplib::Request> received;
    Reply next{200, R"({"result":0,"actionId":1001,"data":"ok"})"};
    std::vector<std::string> handled;
    int sentinels = 0;
};

}  // namespace

TEST_F(HttpClientTest, PostsTheSignedEnvelopeWithItsHeaders) {
    Send(1001, R"({"level":3})");
    Settle(1);
    Send(4005, "");
    Settle(2);
    auto requests = Received();
    ASSERT_EQ(requests.size(), 2u);
    // Compares the whole body as text, so the order of the keys counts too. The sign covers the
    // payload as given plus the salt, while data carries that payload as a JSON string with its
    // quotes escaped.
    EXPECT_EQ(requests[0].body,
              R"({"msgId":0,"sid":"","uid":0,"actionId":1001,"sign":")" +
                  Net::EncryptionAlgorithm::UserMd5(std::string(R"({"level":3})") + kSalt) +
                  R"(","data":"{\"level\":3}"})");
    EXPECT_EQ(requests[0].get_header_value("Content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].get_header_value("Accept"), "application/json");
    EXPECT_NE(requests[1].body.find(std::string(R"("sign":")") +
                                    Net::EncryptionAlgorithm::UserMd5(kSalt) + R"(","data":"")"),
              std::string::npos)
        << "an empty payload is signed as the salt alone: " << requests[1].body;
}

TEST_F(HttpClientTest, ResultZeroWithStatus200Or400IsHandedOn) {
    struct Case {
        const char* name;
        // Views, not a Reply: GCC 12 at -O3 falsely warns on the table's strings.
        struct {
            int status;
            std::string_view body;
        } reply;
        std::vector<std::string> handled;
        bool malformed;
    };
    // An envelope the record reader would take, with a member nested past the JSON guard.
    const std::string nestedTooDeep = R"({"result":0,"actionId":1001,"data":"x","extra":)" +
                                      std::string(2000, '[') + std::string(2000, ']') + "}";
    // malformed tells whether the receive error is logged. A wrong status or a result other than 0
    // drops the reply without it, and the status decides first: "<html>" is an error with 200 but
    // not with 502. In the first case the request is 1001 and the reply 4005, and the reply's id
    // picks the handler.
    const Case cases[] = {
        {"200",
         {200, R"({"result":0,"msgId":3,"errMsg":"","actionId":4005,"data":"d","sign":"s"})"},
         {"4005:d"},
         false},
        {"400",
         {400, R"({"result":0,"actionId":1001,"data":"refused but fine"})"},
         {"1001:refused but fine"},
         false},
        {"other status", {500, R"({"result":0,"actionId":1001,"data":"x"})"}, {}, false},
        {"201", {201, R"({"result":0,"actionId":1001,"data":"x"})"}, {}, false},
        {"result not 0", {200, R"({"result":1,"actionId":1001,"data":"x"})"}, {}, false},
        {"not JSON", {200, "<html>"}, {}, true},
        {"not an envelope", {400, R"({"result":"0","actionId":1001})"}, {}, true},
        {"nested too deep", {200, nestedTooDeep}, {}, true},
        {"malformed, other status", {502, "<html>"}, {}, false},
    };
    int answered = 0;
    for (const auto& c : cases) {
        // Set before Send, so that this case's reply is in place when the request arrives.
        next = {c.reply.status, std::string(c.reply.body)};
        handled.clear();
        // A fresh capture for each case, so that an error logged by one does not count for the
        // next.
        platform::LogCapture log;
        Send(1001, "payload");
        Settle(++answered);
        EXPECT_EQ(handled, c.handled) << c.name;
        EXPECT_EQ(log.Contains(LogLevel::Error, "接收error"), c.malformed) << c.name;
    }
}

TEST_F(HttpClientTest, NothingIsPostedWithoutAnEndpointOrASalt) {
    platform::LogCapture log;
    Send(1002, "no endpoint");
    Frames(2);
    // No address belongs to 1002, so its request ends before the salt or the server matters.
    EXPECT_FALSE(Net::HttpUrlConst::UrlOf(1002));

    UseWebSettings(nullptr, "127.0.0.1:" + std::to_string(http.Port()));
    Send(1001, "no salt");
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "setting http_sign_salt is not set; HTTP request 1001 is not sent"));

    // The salt has to be back before Settle, because the sentinel is itself a signed request.
    // Settle(0) expects no hits so far, and the sentinel then gives anything sent earlier the time
    // to arrive and show up in Received().
    UseWebSettings(kSalt, "127.0.0.1:" + std::to_string(http.Port()));
    Settle(0);
    EXPECT_TRUE(Received().empty());
}

TEST(HttpUrlConst, AddressesComeFromTheSettings) {
    platform::Settings::SetCurrent(
        platform::Settings(nlohmann::json{{"web_scheme", "https"},
                                          {"web_main_host", "main.test:8443"},
                                          {"web_center_host", "c.test"}}));
    EXPECT_EQ(Net::HttpUrlConst::Web_UserCenter(), "https://main.test:8443/client/request");
    EXPECT_EQ(Net::HttpUrlConst::Web_MainGame(), "https://main.test:8443/client/request");
    EXPECT_EQ(Net::HttpUrlConst::Web_GameCenter(), "https://c.test/gc");
    EXPECT_EQ(Net::HttpUrlConst::Web_PayCenter(), "https://c.test/pc");
    EXPECT_EQ(Net::HttpUrlConst::Web_GameTop(), "https://c.test/gt");
    // The ids with an address are 1001, 2001 to 2005 and 4001 to 4005; the second loop tries their
    // neighbours on both sides.
    for (int id : {1001, 2001, 2002, 2003, 2004, 2005, 4001, 4002, 4003, 4004, 4005})
        EXPECT_EQ(Net::HttpUrlConst::UrlOf(id), "https://main.test:8443/client/request") << id;
    for (int id : {0, -1, 1000, 1002, 2000, 2006, 3001, 4000, 4006, 110})
        EXPECT_FALSE(Net::HttpUrlConst::UrlOf(id)) << id;

    // Empty settings fall back to http and 127.0.0.1.
    platform::Settings::SetCurrent(platform::Settings());
    EXPECT_EQ(Net::HttpUrlConst::Web_MainGame(), "http://127.0.0.1/client/request")
        << "unset, this machine";

    platform::LogCapture log;
    // A slash, a question mark or an @ in the host would change which server or path the finished
    // address names, so no address is given. Each round sets one key and leaves the others at
    // their defaults, so the refusal comes from that key.
    for (auto [key, value] :
         {std::pair{"web_scheme", "file"}, std::pair{"web_main_host", "evil.test/x"},
          std::pair{"web_main_host", "evil.test?x"}, std::pair{"web_main_host", "user@host"}}) {
        platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{key, value}}));
        EXPECT_FALSE(Net::HttpUrlConst::UrlOf(1001)) << key << "=" << value;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "setting web_scheme is neither http nor https"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "setting web_main_host is not a host name with an optional port"));
    // The current settings are shared by the whole process, so the last bad value is cleared for
    // the tests that follow.
    platform::Settings::SetCurrent(platform::Settings());
}
