// Encodes records to, and decodes them from, the byte layout a C compiler gives a structure with
// a packing: fields in declaration order, little-endian, each aligned to the smaller of its natural
// alignment and the packing, the whole rounded up to the packing. docs/struct-codec.md has the
// rules. A record type declares its fields once, beside the type:
//
//     struct Hello { std::int32_t id; std::uint8_t kind; std::vector<std::uint8_t> name; };
//     DATAPARSE_RECORD(Hello, 4, DATAPARSE_FIELD(Hello, id), DATAPARSE_FIELD(Hello, kind),
//                      DATAPARSE_FIELD(Hello, name, 16))
//
// The macro goes in the record's namespace; the number after a field is its MyTypeAttribute.
// Field types: std::uint8_t, char16_t, std::int16_t/uint16_t/int32_t/uint32_t/int64_t/uint64_t,
// float, double, std::vector of those, std::vector<std::vector<std::uint8_t>>, records and
// std::vector of records. bool, std::int8_t and std::string are accepted but have no layout: the
// codec reports them.
#pragma once

#include "net/codec/DataParseRecord.h"
#include "net/codec/detail/DataParseCodec.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Net {
namespace DataParse {

// The record's encoding (at most 2048 bytes). Fields with no layout are logged and skipped;
// values longer than their field's fixed count throw DataParseError.
template <DataRecord T>
std::vector<std::uint8_t> StructToBytes(const T& value) {
    std::vector<std::uint8_t> out;
    out.reserve(64);
    detail::Encoder(out).EncodeRecord(value);
    if (out.size() > detail::kMaxEncoding) detail::ThrowEncodingTooLong(out.size());
    return out;
}

// The decoder proper. Throws DataParseError when the input ends before a field; nothing when a
// field has no layout. Bytes after the last field are ignored.
template <DataRecord T>
std::optional<T> StructBitConverter(std::span<const std::uint8_t> bytes) {
    return detail::Decoder::DecodeRecord<T>(bytes);
}

// StructBitConverter that logs the length mismatch line before it rethrows.
template <DataRecord T>
std::optional<T> BytesToStruct(std::span<const std::uint8_t> bytes) {
    try {
        return StructBitConverter<T>(bytes);
    } catch (const DataParseError&) {
        detail::LogDecodeMismatch(detail::Describe<T>().name, bytes.size(), GetStructLength<T>());
        throw;
    }
}

// The record's length, computed once per type.
template <DataRecord T>
std::int32_t GetStructLength() {
    static const std::int32_t length = detail::ComputeLength<T>();
    return length;
}

// 1, 2, 4 or 8, decided by the type of the record's first field alone.
template <DataRecord T>
std::int32_t GetByteAlignNum() {
    using Fields = decltype(detail::Describe<T>().fields);
    if constexpr (std::tuple_size_v<Fields> == 0) {
        return 1;
    } else {
        using First = typename detail::FieldMember<std::tuple_element_t<0, Fields>>::type;
        using S = std::conditional_t<detail::KindOf<First>() == detail::Kind::Array,
                                     detail::Element<First>, First>;
        if constexpr (std::is_same_v<S, std::int32_t> || std::is_same_v<S, std::uint32_t>) {
            return 4;
        } else if constexpr (std::is_same_v<S, std::int16_t> || std::is_same_v<S, std::uint16_t>) {
            return 2;
        } else if constexpr (std::is_same_v<S, std::int64_t> || std::is_same_v<S, std::uint64_t>) {
            return 8;
        } else {
            return 1;
        }
    }
}

template <class Record, class Member>
constexpr std::int32_t GetArrayLengthByAttribute(const DataParseField<Record, Member>& field) {
    return field.attribute.Pet();
}

// Byte helpers. The copies throw DataParseError when the ranges do not fit, except the
// five-argument MemCpy, which then copies nothing.
void MemCpy(std::span<std::uint8_t> des, std::span<const std::uint8_t> sou, std::size_t start);
void MemCpy(std::span<std::uint8_t> des, std::span<const std::uint8_t> sou, std::size_t start,
            std::size_t length);
void MemCpy(std::span<std::uint8_t> des, std::span<const std::uint8_t> sou, std::size_t start1,
            std::size_t start2, std::size_t length);
// The first dataLength bytes; the rest go to msg.
std::vector<std::uint8_t> ReceiveData(std::span<const std::uint8_t> data,
                                      std::vector<std::uint8_t>& msg, std::size_t dataLength);
std::vector<std::uint8_t> CopyHeadMsgData(std::span<const std::uint8_t> data,
                                          std::size_t dataLength);
// True when the text is a 32-bit integer not above 60.
bool IsFacesDefined(std::string_view text);

// The m x n elements of sou into des, row by row.
template <class T>
void TwoArrayToArray(const std::vector<std::vector<T>>& sou, std::span<T> des, std::size_t m,
                     std::size_t n) {
    if (sou.size() < m || des.size() < m * n)
        throw DataParseError("TwoArrayToArray: the arrays are smaller than the given shape");
    for (std::size_t i = 0; i < m; ++i) {
        if (sou[i].size() < n)
            throw DataParseError("TwoArrayToArray: a row is shorter than the given shape");
        std::copy_n(sou[i].begin(), n, des.begin() + i * n);
    }
}

// m rows of n elements taken consecutively from sou.
template <class T>
std::vector<std::vector<T>> ArrayToTwoArray(std::span<const T> sou, std::size_t m, std::size_t n) {
    if (sou.size() < m * n)
        throw DataParseError("ArrayToTwoArray: the array is smaller than the given shape");
    std::vector<std::vector<T>> rows(m);
    for (std::size_t i = 0; i < m; ++i)
        rows[i].assign(sou.begin() + i * n, sou.begin() + (i + 1) * n);
    return rows;
}

}  // namespace DataParse
}  // namespace Net
