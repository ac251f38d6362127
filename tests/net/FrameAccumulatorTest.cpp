/*
 * Feeds byte streams to a FrameAccumulator and checks which frames it cuts and how many bytes it
 * keeps. A frame in the stream is a 4-byte prefix that carries a body length L, a 7-byte header
 * and L bytes of body; the callback gets it without the prefix, as L + 7 bytes. Cut turns those
 * callbacks into short strings, and an accumulator keeps its bytes between calls, so one frame can
 * be fed over several of them.
 */
#include "net/transport/FrameAccumulator.h"

#include "support/LoopbackFrameServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using Net::FrameAccumulator;
using testing_support::LoopbackFrameServer;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Feeds the pieces one read each; answers the frames cut, each as "id:body".
std::vector<std::string> Cut(FrameAccumulator& accumulator, const std::vector<Bytes>& reads) {
    std::vector<std::string> frames;
    for (const Bytes& read : reads)
        accumulator.OnReceive(read, [&](std::span<const std::uint8_t> frame) {
            // The id is the last two bytes of the header, high byte first: 0x01 and 0x2C give 300.
            // The body starts at 7.
            int id = frame[5] << 8 | frame[6];
            frames.push_back(std::to_string(id) + ":" +
                             std::string(frame.begin() + 7, frame.end()));
        });
    return frames;
}

// Takes a by value, so appending leaves the caller's bytes unchanged.
Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(FrameAccumulator, CutsEveryCompleteFrameOfAReadInOrder) {
    FrameAccumulator accumulator;
    Bytes two = Join(LoopbackFrameServer::Frame(7, "first"), LoopbackFrameServer::Frame(9, "2"));
    EXPECT_THAT(Cut(accumulator, {two}), testing::ElementsAre("7:first", "9:2"));
    EXPECT_EQ(accumulator.RemainingBytes(), 0u);
}

TEST(FrameAccumulator, AFrameSplitAtAnyByteIsCutOnceItIsComplete) {
    Bytes frame = LoopbackFrameServer::Frame(300, "split body");
    Bytes stream = Join(frame, LoopbackFrameServer::Frame(1, "next"));
    // Stops before frame.size(), since a cut there would already complete the first frame. An id
    // of 300 needs both of its bytes, so a cut between them is tested with a value that shows the
    // loss of either.
    for (std::size_t cut = 1; cut < frame.size(); ++cut) {
        FrameAccumulator accumulator;
        Bytes head(stream.begin(), stream.begin() + cut);
        EXPECT_TRUE(Cut(accumulator, {head}).empty()) << "cut at " << cut;
        EXPECT_EQ(accumulator.RemainingBytes(), cut);
        Bytes tail(stream.begin() + cut, stream.end());
        EXPECT_THAT(Cut(accumulator, {tail}), testing::ElementsAre("300:split body", "1:next"))
            << "cut at " << cut;
        EXPECT_EQ(accumulator.RemainingBytes(), 0u);
    }
}

TEST(FrameAccumulator, KeepsWhatIsNotYetAFrame) {
    struct Case {
        const char* name;
        Bytes stream;
        std::vector<std::string> frames;
        std::size_t left;
    };
    // The last column counts the bytes kept, prefix included.
    const Case cases[] = {
        {"a bare 4-byte prefix", {0, 0, 0, 0}, {}, 4},
        // 4 bytes more than a prefix of L = 0 make one byte too few for its 7-byte header.
        {"a header one byte short", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, 10},
        {"L = 0: the header and no body", LoopbackFrameServer::Frame(5, ""), {"5:"}, 0},
        {"a frame and a bare prefix",
         Join(LoopbackFrameServer::Frame(5, "x"), {0xAA, 0xBB, 0, 9}),
         {"5:x"},
         4},
    };
    for (const auto& c : cases) {
        FrameAccumulator accumulator;
        EXPECT_EQ(Cut(accumulator, {c.stream}), c.frames) << c.name;
        EXPECT_EQ(accumulator.RemainingBytes(), c.left) << c.name;
    }
}

TEST(FrameAccumulator, HoldsLessThanOneFrameHoweverTheStreamComes) {
    // The largest length field, announced and never completed, then filled up.
    FrameAccumulator accumulator;
    // With L = 0xFFFF the frame is complete at 4 + 7 + 65535 = 65546 bytes, so the 60004 fed first
    // are not enough.
    Bytes prefix = {0, 0, 0xFF, 0xFF};
    Bytes read(81920, 0x41);
    std::vector<std::size_t> frames;
    auto count = [&](std::span<const std::uint8_t> frame) { frames.push_back(frame.size()); };
    accumulator.OnReceive(prefix, count);
    accumulator.OnReceive(std::span(read).first(60000), count);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(accumulator.RemainingBytes(), 60004u);
    for (int i = 0; i < 50; ++i) {
        // The first of these reads brings the total to 141924. After the large frame, 76378 bytes
        // are left: four frames of 16716 with their prefix, and 9514 bytes kept.
        accumulator.OnReceive(read, count);
        EXPECT_LT(accumulator.RemainingBytes(), FrameAccumulator::kMaxFrame);
    }
    // The rest of the stream reads as frames of length 0x4141.
    ASSERT_GT(frames.size(), 1u);
    EXPECT_EQ(frames[0], 0xFFFFu + 7);
    EXPECT_EQ(frames[1], 0x4141u + 7);
}
