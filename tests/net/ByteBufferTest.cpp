/*
 * Pins the wire format of `ByteBuffer`: big-endian numbers and raw text with no length prefix or
 * padding between values. A default-constructed buffer writes and one built from bytes reads, so
 * the round trips pass `ToBytes()` of the first to the second. Running out of data raises
 * `EndOfStreamError`, while using the wrong mode or a closed buffer raises `std::logic_error`. The
 * span forms are held to the same bytes as single calls, and the last test covers the byte-order
 * helpers by themselves.
 */
#include "net/codec/ByteBuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <typeinfo>

using Net::ByteBuffer;
using Net::EndOfStreamError;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct WriteCase {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    Bytes expected;
};

}  // namespace

// Expected bytes are spelled out rather than read back, since a writer and reader that shared the
// same wrong order would still agree with each other.
TEST(ByteBuffer, WritesBigEndianWireBytes) {
    const WriteCase cases[] = {
        {"byte", [](ByteBuffer& b) { b.WriteByte(0xAB); }, {0xAB}},
        {"short", [](ByteBuffer& b) { b.WriteShort(0x1234); }, {0x12, 0x34}},
        {"short high bit", [](ByteBuffer& b) { b.WriteShort(0xFFFE); }, {0xFF, 0xFE}},
        {"int", [](ByteBuffer& b) { b.WriteInt(1); }, {0, 0, 0, 1}},
        {"negative int", [](ByteBuffer& b) { b.WriteInt(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"long", [](ByteBuffer& b) { b.WriteLong(1); }, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"float", [](ByteBuffer& b) { b.WriteFloat(1.0f); }, {0x3F, 0x80, 0, 0}},
        {"double", [](ByteBuffer& b) { b.WriteDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"string", [](ByteBuffer& b) { b.WriteString("abc"); }, {'a', 'b', 'c'}},
        {"utf-8 string", [](ByteBuffer& b) { b.WriteString("\xE4\xB8\xAD"); }, {0xE4, 0xB8, 0xAD}},
        {"empty string", [](ByteBuffer& b) { b.WriteString(""); }, {}},
        {"bytes",
         [](ByteBuffer& b) {
             b.WriteBytes(Bytes{0, 9, 0});
         },
         {0, 9, 0}},
        {"in order",
         [](ByteBuffer& b) {
             // One byte, two bytes and one character give exactly four bytes, so neither alignment
             // nor a string length slips in between.
             b.WriteByte(7);
             b.WriteShort(1);
             b.WriteString("z");
         },
         {7, 0, 1, 'z'}},
    };
    for (const auto& c : cases) {
        ByteBuffer buffer;
        c.write(buffer);
        // The other tests call `ToBytes()` without flushing and get their bytes too; here the
        // flush must neither add nor drop any.
        buffer.Flush();
        EXPECT_EQ(buffer.ToBytes(), c.expected) << c.name;
    }
}

// 10000 ints make 40000 bytes, so the storage has to be enlarged on the way with the earlier
// content kept.
TEST(ByteBuffer, GrowsAcrossManyWrites) {
    ByteBuffer buffer;
    for (int i = 0; i < 10000; ++i)
        buffer.WriteInt(i);
    ByteBuffer reader(buffer.ToBytes());
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(reader.ReadInt(), i);
}

// The values sit where a wrong type would show: 200 and 0xBEEF turn negative if read as signed,
// and the long lies close to the lowest 64-bit value. Reads must follow the order of the writes,
// because the stream carries no type marks.
TEST(ByteBuffer, ReadsWhatWasWritten) {
    ByteBuffer writer;
    writer.WriteByte(200);
    writer.WriteShort(0xBEEF);
    writer.WriteInt(-123456789);
    writer.WriteLong(-9'000'000'000'000'000'000LL);
    writer.WriteFloat(-2.5f);
    writer.WriteDouble(3.141592653589793);
    writer.WriteString("h\xC3\xA9");

    ByteBuffer reader(writer.ToBytes());
    EXPECT_EQ(reader.ReadByte(), 200);
    EXPECT_EQ(reader.ReadShort(), 0xBEEF);
    EXPECT_EQ(reader.ReadInt(), -123456789);
    EXPECT_EQ(reader.ReadLong(), -9'000'000'000'000'000'000LL);
    EXPECT_EQ(reader.ReadFloat(), -2.5f);
    EXPECT_EQ(reader.ReadDouble(), 3.141592653589793);
    // A length of zero gives an empty string and leaves the position alone, or the next read would
    // lose its first byte.
    EXPECT_EQ(reader.ReadString(0), "");
    // The length counts bytes, not characters: the accented letter takes two, so two characters
    // need 3.
    EXPECT_EQ(reader.ReadString(3), "h\xC3\xA9");
    EXPECT_TRUE(reader.ReadBytes(4).empty());
}

TEST(ByteBuffer, ReadsIntFromWireBytes) {
    ByteBuffer reader(Bytes{0, 0, 0, 5});
    EXPECT_EQ(reader.ReadInt(), 5);
}

// 0xFF can't occur in UTF-8, so it becomes U+FFFD, which is EF BF BD. Three bytes read therefore
// give five bytes of text.
TEST(ByteBuffer, ReadStringReplacesMalformedUtf8) {
    ByteBuffer reader(Bytes{'a', 0xFF, 'b'});
    // The literal is split because a hex escape runs on as far as it can, and `b` is itself a hex
    // digit.
    EXPECT_EQ(reader.ReadString(3),
              "a\xEF\xBF\xBD"
              "b");
}

// A failed read must leave the position where it was, so a caller can still take what is there.
TEST(ByteBuffer, ShortFixedReadThrowsAndConsumesNothing) {
    const std::function<void(ByteBuffer&)> reads[] = {
        [](ByteBuffer& b) { b.ReadShort(); },  [](ByteBuffer& b) { b.ReadInt(); },
        [](ByteBuffer& b) { b.ReadLong(); },   [](ByteBuffer& b) { b.ReadFloat(); },
        [](ByteBuffer& b) { b.ReadDouble(); }, [](ByteBuffer& b) { b.ReadString(2); },
    };
    for (const auto& read : reads) {
        // One byte is too few for every read in the list, even the short and the two-byte string.
        // `ReadByte` would succeed on it, hence the empty buffer below.
        ByteBuffer reader(Bytes{0x42});
        EXPECT_THROW(read(reader), EndOfStreamError);
        // `ReadBytes` returns what is left instead of throwing, so it shows that the byte was not
        // consumed.
        EXPECT_EQ(reader.ReadBytes(10), Bytes{0x42});
    }
    ByteBuffer empty(Bytes{});
    EXPECT_THROW(empty.ReadByte(), EndOfStreamError);
}

// Unlike the fixed-size reads, a raw read treats its count as an upper limit: of 3 bytes, 2 come
// first, then the 1 left for a request of 5, then none.
TEST(ByteBuffer, ReadBytesStopsAtTheEnd) {
    ByteBuffer reader(Bytes{1, 2, 3});
    EXPECT_EQ(reader.ReadBytes(2), (Bytes{1, 2}));
    EXPECT_EQ(reader.ReadBytes(5), Bytes{3});
    EXPECT_TRUE(reader.ReadBytes(5).empty());
}

TEST(ByteBuffer, WrongModeAndClosedBufferAreCallerErrors) {
    ByteBuffer writer;
    EXPECT_THROW(writer.ReadByte(), std::logic_error);
    EXPECT_THROW(writer.ReadBytes(1), std::logic_error);
    // The mode is checked even for a length of zero, which on a reader would simply give an empty
    // string.
    EXPECT_THROW(writer.ReadString(0), std::logic_error);

    ByteBuffer reader(Bytes{1, 2, 3, 4});
    EXPECT_THROW(reader.WriteInt(1), std::logic_error);
    EXPECT_THROW(reader.WriteString("abc"), std::logic_error);

    reader.Close();
    EXPECT_THROW(reader.ReadByte(), std::logic_error);
    EXPECT_THROW(reader.ToBytes(), std::logic_error);
    writer.Close();
    EXPECT_THROW(writer.WriteByte(1), std::logic_error);

    // Moving carries the closed state along, so a closed writer can't be revived that way.
    ByteBuffer moved(std::move(writer));
    EXPECT_THROW(moved.WriteByte(1), std::logic_error);
}

namespace {

// Writes values one by one and as a span, then reads them back as a span.
template <class T>
void ExpectBulkMatchesSingle(std::vector<T> values, void (ByteBuffer::*one)(T),
                             void (ByteBuffer::*bulk)(std::span<const T>),
                             void (ByteBuffer::*read)(std::span<T>)) {
    ByteBuffer singles, span;
    span.WriteByte(9);  // an odd start, so the span is not aligned in the stream
    singles.WriteByte(9);
    for (T v : values)
        (singles.*one)(v);
    (span.*bulk)(values);
    ASSERT_EQ(span.ToBytes(), singles.ToBytes()) << typeid(T).name();

    ByteBuffer reader(span.ToBytes());
    // Skips the odd leading byte, so that the bulk read starts unaligned as well.
    reader.ReadByte();
    // The vector is sized beforehand because the bulk read takes its count from the span's length.
    std::vector<T> back(values.size());
    (reader.*read)(back);
    EXPECT_EQ(back, values) << typeid(T).name();
    EXPECT_TRUE(reader.ReadBytes(1).empty());
}

}  // namespace

// Fifteen values of every width cover the 16-byte blocks, an 8-byte step and single values;
// each value's bytes differ, so a swap in the wrong lanes shows.
template <class T>
std::vector<T> Fifteen() {
    std::vector<T> values;
    // Fifteen shorts are 30 bytes: 16, 8 and three singles. Fifteen 4-byte values are 60: three
    // blocks of 16, then 8 and 4. Fifteen 8-byte values are 120: seven blocks and 8.
    for (int i = 0; i < 15; ++i) {
        // Floating values start at -3 and cross zero, so both signs occur. For integers the cast
        // keeps the low bytes: the first short is 0x0708 + 0x1910 = 0x2018.
        if constexpr (std::is_floating_point_v<T>)
            values.push_back(static_cast<T>(i * 1.25 - 3.0 + 1e-3 * i * i));
        else
            values.push_back(
                static_cast<T>(0x0102030405060708ull * (i + 1) + 0x1F1E1D1C1B1A1910ull));
    }
    return values;
}

// The template argument is given explicitly because each method name is overloaded for a value and
// a span; the fixed parameter types pick the overload.
TEST(ByteBuffer, BulkFormsWriteAndReadTheSameBytesAsSingleCalls) {
    ExpectBulkMatchesSingle<std::uint16_t>(Fifteen<std::uint16_t>(), &ByteBuffer::WriteShort,
                                           &ByteBuffer::WriteShort, &ByteBuffer::ReadShort);
    ExpectBulkMatchesSingle<std::int32_t>(Fifteen<std::int32_t>(), &ByteBuffer::WriteInt,
                                          &ByteBuffer::WriteInt, &ByteBuffer::ReadInt);
    ExpectBulkMatchesSingle<std::int64_t>(Fifteen<std::int64_t>(), &ByteBuffer::WriteLong,
                                          &ByteBuffer::WriteLong, &ByteBuffer::ReadLong);
    ExpectBulkMatchesSingle<float>(Fifteen<float>(), &ByteBuffer::WriteFloat,
                                   &ByteBuffer::WriteFloat, &ByteBuffer::ReadFloat);
    ExpectBulkMatchesSingle<double>(Fifteen<double>(), &ByteBuffer::WriteDouble,
                                    &ByteBuffer::WriteDouble, &ByteBuffer::ReadDouble);
    // An empty span must write and read nothing, leaving just the leading byte.
    ExpectBulkMatchesSingle<std::int32_t>({}, &ByteBuffer::WriteInt, &ByteBuffer::WriteInt,
                                          &ByteBuffer::ReadInt);
    // Past the initial capacity, so the one bounds check has to grow by the whole span.
    std::vector<std::int32_t> many(1000);
    for (int i = 0; i < 1000; ++i)
        many[i] = i * 7919;
    ExpectBulkMatchesSingle<std::int32_t>(many, &ByteBuffer::WriteInt, &ByteBuffer::WriteInt,
                                          &ByteBuffer::ReadInt);
}

// Three shorts need 6 bytes and there are 5. The read must fail as a whole, leaving both the
// target array and the position untouched, so that two shorts can still be read from the start.
TEST(ByteBuffer, ShortBulkReadThrowsAndConsumesNothing) {
    ByteBuffer reader(Bytes{0, 1, 0, 2, 0});
    std::uint16_t three[3] = {7, 7, 7};
    EXPECT_THROW(reader.ReadShort(three), EndOfStreamError);
    EXPECT_EQ(three[0], 7);
    std::uint16_t two[2];
    reader.ReadShort(two);
    EXPECT_EQ(two[1], 2);

    ByteBuffer writer;
    std::int32_t one[1];
    EXPECT_THROW(writer.ReadInt(one), std::logic_error);
    const std::int32_t values[] = {1};
    EXPECT_THROW(reader.WriteInt(values), std::logic_error);
}

TEST(Converter, SwapsOnThisLittleEndianHost) {
    using namespace Net::Converter;
    // On a big-endian host the expected values below would not hold, so the build stops here
    // instead of the test failing.
    static_assert(std::endian::native == std::endian::little);
    EXPECT_EQ(GetBigEndian(std::uint16_t{0x1234}), 0x3412);
    EXPECT_EQ(GetBigEndian(std::int32_t{1}), 0x01000000);
    EXPECT_EQ(GetBigEndian(std::uint32_t{0x11223344}), 0x44332211u);
    EXPECT_EQ(GetBigEndian(std::int64_t{1}), std::int64_t{1} << 56);
    // 1.0f is 0x3F800000, swapped 0x0000803F. The bits are compared because as a float that
    // pattern is a meaningless tiny number.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(GetBigEndian(1.0f)), 0x803Fu);
    EXPECT_EQ(GetBigEndian(GetBigEndian(2.5)), 2.5);
    EXPECT_EQ(GetLittleEndian(std::uint32_t{0x11223344}), 0x11223344u);
    EXPECT_EQ(GetLittleEndian(2.5), 2.5);
    EXPECT_EQ(swapByteOrder(std::uint16_t{0x1234}), 0x3412);
    EXPECT_EQ(swapByteOrder(std::int64_t{0x0102030405060708}), 0x0807060504030201);
    EXPECT_EQ(swapByteOrder(swapByteOrder(-7.25)), -7.25);
}
