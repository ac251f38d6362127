// The socket's receive path: the input is a series of reads, each [1-byte n][n bytes], cut into
// frames by the accumulator and decoded as the completion thread does. The frames must be exactly
// those a cut of the whole stream at once gives, and the accumulator must stay below one frame.
#include "net/proto/Ping.pb.h"
#include "net/transport/FrameAccumulator.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/ProtoFrame.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Proto::ProtoDic::AddRecProto(1, Proto::Ping());
    Proto::ProtoDic::AddRecProto(0x0100, Proto::Ping());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Net::FrameAccumulator;
    FrameAccumulator accumulator;
    std::atomic<std::int32_t> count{0};
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::uint8_t> stream;
    auto onFrame = [&](std::span<const std::uint8_t> frame) {
        frames.emplace_back(frame.begin(), frame.end());
        Net::DecodeFrame(frame, count);
    };
    for (std::size_t at = 0; at < size;) {
        std::size_t n = std::min<std::size_t>(data[at], size - at - 1);
        std::span<const std::uint8_t> read(data + at + 1, n);
        stream.insert(stream.end(), read.begin(), read.end());
        accumulator.OnReceive(read, onFrame);
        if (accumulator.RemainingBytes() >= FrameAccumulator::kMaxFrame) std::abort();
        at += 1 + n;
    }

    std::size_t position = 0, index = 0;
    while (stream.size() - position > FrameAccumulator::kPrefix) {
        std::size_t length = std::size_t{stream[position + 2]} << 8 | stream[position + 3];
        std::size_t frame = length + FrameAccumulator::kHeader;
        if (stream.size() - position - FrameAccumulator::kPrefix < frame) break;
        const std::uint8_t* begin = stream.data() + position + FrameAccumulator::kPrefix;
        if (index >= frames.size() ||
            !std::equal(begin, begin + frame, frames[index].begin(), frames[index].end()))
            std::abort();
        ++index;
        position += FrameAccumulator::kPrefix + frame;
    }
    if (index != frames.size() || accumulator.RemainingBytes() != stream.size() - position)
        std::abort();
    return 0;
}
