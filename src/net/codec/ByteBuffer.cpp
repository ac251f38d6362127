/*
 * Implements the buffer's storage, mode checks and bulk byte-order conversion. The cursor and
 * limit pairs carry the mode: the pair that does not belong to the current mode is null, so a
 * fixed-width access in the wrong mode looks like one without room and ends in Grow or FailRead.
 * Those slow paths then tell a closed buffer from a wrong mode, a full block or an exhausted
 * input. Code that moves or releases the block must keep the cursors in step with it.
 */
#include "net/codec/ByteBuffer.h"

#include "net/codec/TextEncoding.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstdlib>
#include <new>
#include <utility>

namespace Net {

// Nothing is allocated yet: the write cursors are null, so the first write that needs a byte goes
// through Grow.
ByteBuffer::ByteBuffer() : m_mode(Mode::Write) {}

void ByteBuffer::Free::operator()(std::uint8_t* bytes) const {
    std::free(bytes);
}

namespace {

std::uint8_t* Allocate(std::size_t size) {
    // malloc(0) may return null, which would be taken for a failed allocation, so at least one
    // byte is requested.
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1)));
    if (!bytes) throw std::bad_alloc();
    return bytes;
}

}  // namespace

ByteBuffer::ByteBuffer(std::span<const std::uint8_t> data)
    : m_mode(Mode::Read), m_stream(Allocate(data.size())), m_size(data.size()) {
    if (!data.empty()) std::memcpy(m_stream.get(), data.data(), data.size());
    m_readCursor = m_stream.get();
    m_readLimit = m_stream.get() + m_size;
}

// The cursors are raw pointers that a defaulted move would leave behind in other. The heap block
// keeps its address, so the ones taken over stay valid.
ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : m_mode(std::exchange(other.m_mode, Mode::Closed)),
      m_stream(std::move(other.m_stream)),
      m_size(std::exchange(other.m_size, 0)),
      m_writeCursor(std::exchange(other.m_writeCursor, nullptr)),
      m_writeLimit(std::exchange(other.m_writeLimit, nullptr)),
      m_readCursor(std::exchange(other.m_readCursor, nullptr)),
      m_readLimit(std::exchange(other.m_readLimit, nullptr)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        m_mode = std::exchange(other.m_mode, Mode::Closed);
        m_stream = std::move(other.m_stream);
        m_size = std::exchange(other.m_size, 0);
        m_writeCursor = std::exchange(other.m_writeCursor, nullptr);
        m_writeLimit = std::exchange(other.m_writeLimit, nullptr);
        m_readCursor = std::exchange(other.m_readCursor, nullptr);
        m_readLimit = std::exchange(other.m_readLimit, nullptr);
    }
    return *this;
}

namespace {

#ifdef __SSE2__
// Sixteen bytes at a time: swap the bytes of every 2-byte lane, then reorder the lanes of each
// wider value. Baseline x86-64 has no byte shuffle, and compilers do not vectorise a swap loop.
template <std::size_t kSize>
__m128i Swapped(__m128i v) {
    // For 4-byte values, 01 02 03 04 becomes 02 01 04 03 here, and exchanging the two lanes then
    // gives 04 03 02 01.
    v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    if constexpr (kSize == 4) {
        constexpr int kPairs = _MM_SHUFFLE(2, 3, 0, 1);
        v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, kPairs), kPairs);
    } else if constexpr (kSize == 8) {
        constexpr int kReverse = _MM_SHUFFLE(0, 1, 2, 3);
        v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, kReverse), kReverse);
    }
    return v;
}
#endif

// Eight bytes at a time elsewhere (and for the rest): a 64-bit swap reverses all eight, which for
// 4-byte values also swaps the pair (a rotation puts it back); 2-byte values take masks.
template <std::size_t kSize>
void CopySwapped(std::uint8_t* out, const std::uint8_t* in, std::size_t bytes) {
    std::size_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= bytes; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Swapped<kSize>(v));
    }
#endif
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + i, 8);
        if constexpr (kSize == 8) {
            word = __builtin_bswap64(word);
        } else if constexpr (kSize == 4) {
            // Bytes 01 to 08 come out of the swap as 08 to 01; rotating by half a word gives 04 03
            // 02 01 08 07 06 05, each value reversed in its own place.
            word = std::rotl(__builtin_bswap64(word), 32);
        } else {
            constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull;
            // Low bytes move up and high bytes move down; the mask keeps a byte from spilling into
            // the neighbouring value.
            word = (word & kLow) << 8 | (word >> 8 & kLow);
        }
        std::memcpy(out + i, &word, 8);
    }
    // Fewer than 8 bytes remain here, still in whole values, so 8-byte values never reach this
    // loop.
    for (; i < bytes; i += kSize)
        for (std::size_t b = 0; b < kSize; ++b)
            out[i + b] = in[i + kSize - 1 - b];
}

}  // namespace

void ByteBuffer::CopyBigEndian(void* to, const void* from, std::size_t count, std::size_t size) {
    auto* out = static_cast<std::uint8_t*>(to);
    const auto* in = static_cast<const std::uint8_t*>(from);
    std::size_t bytes = count * size;
    // Zero bytes skip memcpy too, since an empty span may hold a null pointer, which memcpy may
    // not be given.
    if (std::endian::native == std::endian::big || bytes == 0) {
        if (bytes) std::memcpy(out, in, bytes);
    } else if (size == 8) {
        CopySwapped<8>(out, in, bytes);
    } else if (size == 4) {
        CopySwapped<4>(out, in, bytes);
    } else {
        CopySwapped<2>(out, in, bytes);
    }
}

void ByteBuffer::WriteRaw(const void* data, std::size_t size) {
    if (static_cast<std::size_t>(m_writeLimit - m_writeCursor) < size) Grow(size);
    if (size == 0) return;
    std::memcpy(m_writeCursor, data, size);
    m_writeCursor += size;
}

void ByteBuffer::Grow(std::size_t size) {
    RequireOpen();
    if (m_mode != Mode::Write) throw std::logic_error("ByteBuffer: write on a reading buffer");
    // Taken as an offset before realloc, which may move the block and leave the old cursor
    // dangling.
    std::size_t used = m_writeCursor - m_stream.get();
    // The first small write gets 256 bytes. With 254 of 256 used, 4 more bytes double it to 512,
    // while 1000 more take exactly 1254.
    std::size_t capacity = std::max({used + size, m_size * 2, std::size_t{256}});
    auto* bigger = static_cast<std::uint8_t*>(std::realloc(m_stream.get(), capacity));
    if (!bigger) throw std::bad_alloc();
    // realloc has already disposed of the old block, so ownership is dropped without freeing it
    // again. When realloc fails the throw comes earlier, and the old block stays owned and intact.
    m_stream.release();
    m_stream.reset(bigger);
    m_size = capacity;
    m_writeCursor = m_stream.get() + used;
    m_writeLimit = m_stream.get() + capacity;
}

void ByteBuffer::FailRead(std::size_t size) const {
    RequireOpen();
    if (m_mode != Mode::Read) throw std::logic_error("ByteBuffer: read on a writing buffer");
    throw EndOfStreamError("ByteBuffer: read of " + std::to_string(size) + " bytes with " +
                           std::to_string(m_readLimit - m_readCursor) + " left");
}

void ByteBuffer::RequireOpen() const {
    if (m_mode == Mode::Closed) throw std::logic_error("ByteBuffer: used after Close");
}

std::string ByteBuffer::ReadString(std::uint16_t len) {
    // The mode is tested separately because a length of 0 would pass the size check even with null
    // cursors.
    if (m_mode != Mode::Read || static_cast<std::size_t>(m_readLimit - m_readCursor) < len)
        FailRead(len);
    std::string text = DecodeUtf8({m_readCursor, len});
    m_readCursor += len;
    return text;
}

std::vector<std::uint8_t> ByteBuffer::ReadBytes(std::size_t len) {
    if (m_mode != Mode::Read) FailRead(len);
    std::size_t n = std::min(len, static_cast<std::size_t>(m_readLimit - m_readCursor));
    std::vector<std::uint8_t> bytes(m_readCursor, m_readCursor + n);
    m_readCursor += n;
    return bytes;
}

std::vector<std::uint8_t> ByteBuffer::ToBytes() const {
    RequireOpen();
    const std::uint8_t* begin = m_stream.get();
    // While writing, m_size is the capacity, so the content ends at the cursor. While reading, the
    // whole input is returned, bytes already consumed included.
    const std::uint8_t* end = m_mode == Mode::Write ? m_writeCursor : m_readLimit;
    return std::vector<std::uint8_t>(begin, end);
}

void ByteBuffer::Flush() const {
    RequireOpen();
}

// Nulling the cursors sends later fixed-width calls to Grow or FailRead, which throw. Closing
// twice does no harm.
void ByteBuffer::Close() {
    m_mode = Mode::Closed;
    m_stream.reset();
    m_size = 0;
    m_writeCursor = m_writeLimit = nullptr;
    m_readCursor = m_readLimit = nullptr;
}

}  // namespace Net
