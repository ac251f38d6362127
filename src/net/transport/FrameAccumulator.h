// Cuts the byte stream from the game server into frames. Server frames are
//   [2 ignored][2 body length L][4 ignored][1 ignored][2 protocol id][L body], big-endian;
// a cut frame is handed on without its 4-byte prefix (the L + 7 bytes from offset 4).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Net {

class FrameAccumulator {
public:
    static constexpr std::size_t kPrefix = 4;
    static constexpr std::size_t kHeader = 7;  // after the prefix: 4 + 1 ignored, 2 protocol id
    // The largest frame the 16-bit length field can announce.
    static constexpr std::size_t kMaxFrame = kPrefix + kHeader + 0xFFFF;

    // The span handed to onFrame points into the accumulator and is valid during the call only.
    using FrameHandler = std::function<void(std::span<const std::uint8_t> frame)>;

    // Appends received bytes and hands every complete frame to onFrame, in order. What is left
    // is less than one frame, so the accumulator never holds more than one frame plus one read.
    void OnReceive(std::span<const std::uint8_t> bytes, const FrameHandler& onFrame);
    // Bytes received and not yet cut as a frame.
    std::size_t RemainingBytes() const { return m_bytes.size(); }
    void Clear() { m_bytes.clear(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace Net
