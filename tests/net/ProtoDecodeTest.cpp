/*
 * Checks the tables that tie protocol ids to message types, one for receiving and one for sending,
 * and the decoding of a server frame into a message object. The tables are shared static state, so
 * the tests run on a fixture that starts a fresh runtime, and an id has to be registered for
 * receiving before its frames decode. Frames are built by the loopback server's helper, stripped
 * of their prefix and passed to DecodeFrame with a counter. A refused frame gives an empty result
 * and an error line, which the tests read through a log capture.
 */
#include "net/proto/Ping.pb.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/ProtoFrame.h"
#include "platform/Log.h"

#include "support/FreshRuntime.h"
#include "support/LoopbackFrameServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::LogLevel;
using Proto::ProtoDic;
using testing_support::LoopbackFrameServer;

namespace {

class ProtoTables : public ::testing::Test {
protected:
    testing_support::FreshRuntime runtime;  // no message types registered before or after
};

std::string PingBody(std::int64_t index, const std::string& text) {
    Proto::Ping ping;
    ping.set_index(index);
    ping.set_text(text);
    return ping.SerializeAsString();
}

// The frame as the accumulator hands it on: without the 4-byte prefix.
std::vector<std::uint8_t> Unprefixed(std::uint16_t id, std::string_view body) {
    // What remains has the id at offsets 5 and 6, high byte first, and the body from offset 7.
    auto frame = LoopbackFrameServer::Frame(id, body);
    return {frame.begin() + 4, frame.end()};
}

}  // namespace

using ProtoDicTest = ProtoTables;

TEST_F(ProtoDicTest, MapsIdsAndTypesBothWaysPerDirection) {
    Proto::Ping ping;
    EXPECT_FALSE(ProtoDic::ContainRecProtoId(7));
    EXPECT_EQ(ProtoDic::GetProtoTypeByRecProtoId(7), nullptr);
    // An unregistered type answers -1, which can't be mistaken for an id because negative ids are
    // refused.
    EXPECT_EQ(ProtoDic::GetProtoIdBySendProtoType(ping), -1);

    ProtoDic::AddRecProto(7, ping);
    // One type may be registered under several ids. Each id then finds the type, but the way back
    // from the type gives only one id, 7 here.
    ProtoDic::AddRecProto(8, ping);
    EXPECT_TRUE(ProtoDic::ContainRecProtoId(8));
    EXPECT_TRUE(ProtoDic::ContainRecProtoType(ping));
    // The table answers the type's default instance, not the object passed in, so the caller's
    // ping needn't outlive the registration and pointers can be compared.
    EXPECT_EQ(ProtoDic::GetProtoTypeByRecProtoId(8), &Proto::Ping::default_instance());
    EXPECT_EQ(ProtoDic::GetProtoIdByRecProtoType(ping), 7) << "the first match";
    EXPECT_FALSE(ProtoDic::ContainSendProtoId(7)) << "the directions are separate";
    EXPECT_FALSE(ProtoDic::ContainSendProtoType(ping));

    ProtoDic::AddSendProto(20, ping);
    EXPECT_TRUE(ProtoDic::ContainSendProtoId(20));
    EXPECT_EQ(ProtoDic::GetProtoIdBySendProtoType(ping), 20);
    EXPECT_EQ(ProtoDic::GetProtoTypeBySendProtoId(20), &Proto::Ping::default_instance());
    EXPECT_FALSE(ProtoDic::ContainRecProtoId(20));

    platform::LogCapture log;
    // These are the first values outside 0 to 65535 on either side. The edges themselves, 65535
    // and 0, are accepted below.
    for (int id : {-1, 65536}) {
        ProtoDic::AddSendProto(id, ping);
        EXPECT_FALSE(ProtoDic::ContainSendProtoId(id));
    }
    ProtoDic::AddRecProto(65535, ping);
    EXPECT_TRUE(ProtoDic::ContainRecProtoId(65535));
    ProtoDic::AddRecProto(0, ping);
    EXPECT_TRUE(ProtoDic::ContainRecProtoId(0)) << "0 is a 16-bit id too";
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "protocol id 65536 refused: the frames carry 16-bit ids"));
}

using DecodeFrameTest = ProtoTables;

TEST_F(DecodeFrameTest, DecodesTheRegisteredTypeAndCountsFrames) {
    ProtoDic::AddRecProto(300, Proto::Ping());
    // Starting at 4 shows which value is logged: the line carries the count before this frame,
    // num:4, and the counter then stands at 5.
    std::atomic<std::int32_t> count{4};
    platform::LogCapture log;
    auto received = Net::DecodeFrame(Unprefixed(300, PingBody(12, "hi")), count);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->id, 300);
    // The cast to a reference throws if the object is of another type, so a wrong type fails the
    // test here.
    const auto& ping = dynamic_cast<const Proto::Ping&>(*received->object);
    EXPECT_EQ(ping.index(), 12);
    EXPECT_EQ(ping.text(), "hi");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "接收协议号:300num:4"));
    EXPECT_EQ(count, 5);

    // An empty body is a valid message with every field at its default, so it must not be treated
    // as a failure.
    auto empty = Net::DecodeFrame(Unprefixed(300, ""), count);
    ASSERT_TRUE(empty) << "L = 0 is an empty message";
    EXPECT_EQ(dynamic_cast<const Proto::Ping&>(*empty->object).index(), 0);
}

TEST_F(DecodeFrameTest, RefusesUnknownIdsBadBodiesAndShortFrames) {
    ProtoDic::AddRecProto(1, Proto::Ping());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> frame;
        const char* error;
    };
    // The cases fail at different steps: the id lookup, the parsing of the body, and the length
    // check, where 6 bytes are one short of the 7-byte header.
    const Case cases[] = {
        {"unknown id", Unprefixed(2, PingBody(1, "x")), "未知协议号"},
        // Field 1 announced as a varint that never ends.
        {"not protobuf", Unprefixed(1, "\x08\xFF\xFF"), "接收协议号:1error"},
        {"shorter than its header",
         {0, 0, 0, 0, 0, 1},
         "a server frame of 6 bytes is shorter than its header"},
    };
    for (const auto& c : cases) {
        std::atomic<std::int32_t> count{0};
        // The capture is made anew for each case, so a line left by an earlier case can't satisfy
        // this one.
        platform::LogCapture log;
        EXPECT_FALSE(Net::DecodeFrame(c.frame, count)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
    }
}
