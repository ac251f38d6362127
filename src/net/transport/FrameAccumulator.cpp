/*
 * Gathers stream reads of any size and cuts complete frames off the front, keeping a partial one
 * for the next call.
 */
#include "net/transport/FrameAccumulator.h"

namespace Net {

void FrameAccumulator::OnReceive(std::span<const std::uint8_t> bytes, const FrameHandler& onFrame) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    std::size_t position = 0;
    while (m_bytes.size() - position > kPrefix) {
        std::size_t length = std::size_t{m_bytes[position + 2]} << 8 | m_bytes[position + 3];
        // With L = 3 a frame takes 14 bytes: 13 buffered bytes wait, 14 hand on 10.
        if (m_bytes.size() - position - kPrefix < length + kHeader) break;
        onFrame(std::span(m_bytes).subspan(position + kPrefix, length + kHeader));
        position += kPrefix + length + kHeader;
    }
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace Net
