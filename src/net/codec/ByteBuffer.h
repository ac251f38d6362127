// The growable buffer outgoing messages are assembled in and incoming message bytes are read from.
// Wire values are big-endian. A buffer is either writing or reading, chosen at construction.
#pragma once

#include "net/codec/Converter.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Net {

// A fixed-width read (or ReadString) wanted more bytes than the buffer has left. Nothing was
// consumed by the failed read.
class EndOfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteBuffer {
public:
    // Write mode: an empty, growable stream.
    ByteBuffer();
    // Read mode over a copy of data (the buffer owns it).
    explicit ByteBuffer(std::span<const std::uint8_t> data);

    // A moved-from buffer is closed.
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;

    // Write mode only; each appends. A write on a reading or closed buffer throws
    // std::logic_error.
    void WriteByte(std::uint8_t v) { Put(v); }
    void WriteShort(std::uint16_t v) { Put(Converter::GetBigEndian(v)); }
    void WriteInt(std::int32_t v) { Put(Converter::GetBigEndian(v)); }
    void WriteLong(std::int64_t v) { Put(Converter::GetBigEndian(v)); }
    void WriteFloat(float v) { Put(Converter::GetBigEndian(v)); }
    void WriteDouble(double v) { Put(Converter::GetBigEndian(v)); }
    // The UTF-8 bytes, with no length prefix and no terminator.
    void WriteString(std::string_view text) { WriteRaw(text.data(), text.size()); }
    void WriteBytes(std::span<const std::uint8_t> bytes) { WriteRaw(bytes.data(), bytes.size()); }
    // Bulk forms: the same bytes as one call per value, with one bounds check for the span.
    void WriteShort(std::span<const std::uint16_t> v) { PutAll(v); }
    void WriteInt(std::span<const std::int32_t> v) { PutAll(v); }
    void WriteLong(std::span<const std::int64_t> v) { PutAll(v); }
    void WriteFloat(std::span<const float> v) { PutAll(v); }
    void WriteDouble(std::span<const double> v) { PutAll(v); }

    // Read mode only; each consumes. Past the end they throw EndOfStreamError; on a writing or
    // closed buffer std::logic_error.
    std::uint8_t ReadByte() { return Take<std::uint8_t>(); }
    std::uint16_t ReadShort() { return Converter::GetBigEndian(Take<std::uint16_t>()); }
    std::int32_t ReadInt() { return Converter::GetBigEndian(Take<std::int32_t>()); }
    std::int64_t ReadLong() { return Converter::GetBigEndian(Take<std::int64_t>()); }
    float ReadFloat() { return Converter::GetBigEndian(Take<float>()); }
    double ReadDouble() { return Converter::GetBigEndian(Take<double>()); }
    // Bulk forms: fill the span from consecutive values. When they do not all fit, EndOfStreamError
    // and nothing is consumed.
    void ReadShort(std::span<std::uint16_t> out) { TakeAll(out); }
    void ReadInt(std::span<std::int32_t> out) { TakeAll(out); }
    void ReadLong(std::span<std::int64_t> out) { TakeAll(out); }
    void ReadFloat(std::span<float> out) { TakeAll(out); }
    void ReadDouble(std::span<double> out) { TakeAll(out); }
    // The next len bytes as UTF-8 text (invalid sequences become U+FFFD).
    std::string ReadString(std::uint16_t len);
    // The next len bytes, or fewer when the stream ends first.
    std::vector<std::uint8_t> ReadBytes(std::size_t len);

    // The whole stream content.
    std::vector<std::uint8_t> ToBytes() const;
    // Writes go straight to the stream; kept for callers that flush before reading ToBytes.
    void Flush() const;
    // Releases the stream; the buffer is unusable afterwards.
    void Close();

private:
    enum class Mode { Write, Read, Closed };
    // malloc'd, so that growing can realloc in place instead of copying.
    struct Free {
        void operator()(std::uint8_t* bytes) const;
    };

    // Whether size more bytes fit before limit, as one compare the hot loops keep cheap. On the
    // addresses as integers: cursor + size may lie past the end, where a pointer may not point.
    static bool Fits(const std::uint8_t* cursor, const std::uint8_t* limit, std::size_t size) {
        return reinterpret_cast<std::uintptr_t>(cursor) + size <=
               reinterpret_cast<std::uintptr_t>(limit);
    }
    template <class T>
    void Put(T value) {
        if (!Fits(m_writeCursor, m_writeLimit, sizeof(T))) [[unlikely]]
            Grow(sizeof(T));
        std::memcpy(m_writeCursor, &value, sizeof(T));
        m_writeCursor += sizeof(T);
    }
    template <class T>
    T Take() {
        if (!Fits(m_readCursor, m_readLimit, sizeof(T))) [[unlikely]]
            FailRead(sizeof(T));
        T value;
        std::memcpy(&value, m_readCursor, sizeof(T));
        m_readCursor += sizeof(T);
        return value;
    }
    // One check for the whole span, then one pass of byte-order conversion.
    template <class T>
    void PutAll(std::span<const T> values) {
        if (!Fits(m_writeCursor, m_writeLimit, values.size_bytes())) [[unlikely]]
            Grow(values.size_bytes());
        CopyBigEndian(m_writeCursor, values.data(), values.size(), sizeof(T));
        m_writeCursor += values.size_bytes();
    }
    template <class T>
    void TakeAll(std::span<T> out) {
        if (!Fits(m_readCursor, m_readLimit, out.size_bytes())) [[unlikely]]
            FailRead(out.size_bytes());
        CopyBigEndian(out.data(), m_readCursor, out.size(), sizeof(T));
        m_readCursor += out.size_bytes();
    }
    // Copies count values of size 2, 4 or 8 bytes, each turned to (or from) big-endian order.
    static void CopyBigEndian(void* to, const void* from, std::size_t count, std::size_t size);
    void WriteRaw(const void* data, std::size_t size);
    // Makes room for size more bytes, or throws when the buffer does not write.
    void Grow(std::size_t size);
    // Throws the error for a read of size bytes that does not fit.
    [[noreturn]] void FailRead(std::size_t size) const;
    void RequireOpen() const;

    Mode m_mode;
    std::unique_ptr<std::uint8_t[], Free> m_stream;
    std::size_t m_size = 0;  // read mode: the data's size; write mode: the capacity
    // Write mode: next free byte and end of capacity; null otherwise.
    std::uint8_t* m_writeCursor = nullptr;
    std::uint8_t* m_writeLimit = nullptr;
    // Read mode: next unread byte and end of data; null otherwise.
    const std::uint8_t* m_readCursor = nullptr;
    const std::uint8_t* m_readLimit = nullptr;
};

}  // namespace Net
