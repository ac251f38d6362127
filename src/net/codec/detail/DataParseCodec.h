// The struct codec's inside: the kinds of field, their wire names, and the encoder, decoder and
// length of a record, all worked out per record type at compile time.
#pragma once

#include "net/codec/DataParseRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Net::DataParse {
namespace detail {

template <class T>
inline constexpr std::string_view kScalarName{};
template <>
inline constexpr std::string_view kScalarName<std::uint8_t> = "Byte";
template <>
inline constexpr std::string_view kScalarName<char16_t> = "Char";
template <>
inline constexpr std::string_view kScalarName<std::int16_t> = "Int16";
template <>
inline constexpr std::string_view kScalarName<std::uint16_t> = "UInt16";
template <>
inline constexpr std::string_view kScalarName<std::int32_t> = "Int32";
template <>
inline constexpr std::string_view kScalarName<std::uint32_t> = "UInt32";
template <>
inline constexpr std::string_view kScalarName<std::int64_t> = "Int64";
template <>
inline constexpr std::string_view kScalarName<std::uint64_t> = "UInt64";
template <>
inline constexpr std::string_view kScalarName<float> = "Single";
template <>
inline constexpr std::string_view kScalarName<double> = "Double";

// Types a record may hold that have no wire layout.
template <class T>
inline constexpr std::string_view kUnsupportedName{};
template <>
inline constexpr std::string_view kUnsupportedName<bool> = "Boolean";
template <>
inline constexpr std::string_view kUnsupportedName<std::int8_t> = "SByte";
template <>
inline constexpr std::string_view kUnsupportedName<std::string> = "String";

template <class T>
concept Scalar = !kScalarName<T>.empty();

template <class T>
struct VectorOf {
    using type = void;
};
template <class T>
struct VectorOf<std::vector<T>> {
    using type = T;
};
template <class T>
using Element = typename VectorOf<T>::type;

template <class F>
struct FieldMember;
template <class R, class M>
struct FieldMember<DataParseField<R, M>> {
    using type = M;
};

enum class Kind { Scalar, Bytes, ByteRows, Array, Record, RecordArray, Unsupported };

template <class T>
constexpr Kind KindOf() {
    if constexpr (Scalar<T>) {
        return Kind::Scalar;
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        return Kind::Bytes;
    } else if constexpr (std::is_same_v<T, std::vector<std::vector<std::uint8_t>>>) {
        return Kind::ByteRows;
    } else if constexpr (Scalar<Element<T>>) {
        return Kind::Array;
    } else if constexpr (DataRecord<T>) {
        return Kind::Record;
    } else if constexpr (DataRecord<Element<T>>) {
        return Kind::RecordArray;
    } else {
        static_assert(!kUnsupportedName<T>.empty(), "this type cannot be a DataParse field");
        return Kind::Unsupported;
    }
}

template <class T>
constexpr auto Describe() {
    return DescribeDataParseRecord(static_cast<const T*>(nullptr));
}

template <class T>
constexpr std::size_t Packing() {
    constexpr int declared = Describe<T>().packing;
    return declared >= 2 ? declared : 1;
}

constexpr std::size_t Align(std::size_t x, std::size_t a) {
    return a > 1 && x % a != 0 ? x + a - x % a : x;
}

// The fixed count of an array field, or 0 when it has none.
constexpr std::size_t FixedCount(MyTypeAttribute attribute) {
    return attribute.Pet() >= 2 ? static_cast<std::size_t>(attribute.Pet()) : 0;
}
constexpr std::size_t Rows(MyTypeAttribute attribute) {
    return (attribute.Pet() >> 8) & 0xFF;
}
constexpr std::size_t Columns(MyTypeAttribute attribute) {
    return attribute.Pet() & 0xFF;
}

// The field type's name as the codec's messages spell it ("Int32", "Byte[]", "Hello[]").
template <class T>
std::string TypeName() {
    constexpr Kind kind = KindOf<T>();
    if constexpr (kind == Kind::Scalar) {
        return std::string(kScalarName<T>);
    } else if constexpr (kind == Kind::Bytes) {
        return "Byte[]";
    } else if constexpr (kind == Kind::ByteRows) {
        return "Byte[][]";
    } else if constexpr (kind == Kind::Array) {
        return std::string(kScalarName<Element<T>>) + "[]";
    } else if constexpr (kind == Kind::Record) {
        return std::string(Describe<T>().name);
    } else if constexpr (kind == Kind::RecordArray) {
        return std::string(Describe<Element<T>>().name) + "[]";
    } else {
        return std::string(kUnsupportedName<T>);
    }
}

template <class T>
T ToLittle(T value) {
    if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<T>(bytes);
    } else {
        return value;
    }
}

void LogEncodeUnsupported(std::string_view recordName);
void LogEncodeEmpty();
void LogDecodeUnsupported(std::string_view fieldType);
void LogLengthUnsupported(std::string_view recordName, std::string_view fieldType);
void LogDecodeMismatch(std::string_view recordName, std::size_t byteCount,
                       std::int32_t structLength);
[[noreturn]] void ThrowShortInput(std::string_view field, std::size_t need, std::size_t offset,
                                  std::size_t size);
[[noreturn]] void ThrowTooLong(std::string_view field, std::size_t count, std::size_t fixed);
[[noreturn]] void ThrowEncodingTooLong(std::size_t size);

}  // namespace detail

// DataParse.h's, which the codec calls for nested records.
template <DataRecord T>
std::int32_t GetStructLength();
template <DataRecord T>
std::int32_t GetByteAlignNum();
template <DataRecord T>
std::optional<T> BytesToStruct(std::span<const std::uint8_t> bytes);

namespace detail {

inline constexpr std::size_t kMaxEncoding = 2048;

// Appends to out; offsets are relative to base, the start of the record being written.
class Encoder {
public:
    explicit Encoder(std::vector<std::uint8_t>& out) : m_out(out) {}

    template <DataRecord T>
    void EncodeRecord(const T& value) {
        std::size_t base = m_out.size();
        constexpr auto info = Describe<T>();
        std::apply([&](const auto&... field) { (Field(value, base, field, info.name), ...); },
                   info.fields);
        PadTo(base + Align(m_out.size() - base, Packing<T>()));
    }

private:
    template <class R, class Member>
    void Field(const R& record, std::size_t base, const DataParseField<R, Member>& field,
               std::string_view recordName) {
        constexpr std::size_t P = Packing<R>();
        constexpr Kind kind = KindOf<Member>();
        const Member& value = record.*field.member;
        auto alignTo = [&](std::size_t a) {
            PadTo(base + Align(m_out.size() - base, std::min(P, a)));
        };
        if constexpr (kind == Kind::Scalar) {
            alignTo(sizeof(Member));
            Put(value);
        } else if constexpr (kind == Kind::Bytes || kind == Kind::Array) {
            using E = std::conditional_t<kind == Kind::Bytes, std::uint8_t, Element<Member>>;
            std::size_t fixed = FixedCount(field.attribute);
            if (fixed && value.size() > fixed) ThrowTooLong(field.name, value.size(), fixed);
            std::size_t count = fixed ? fixed : value.size();
            if (count == 0) return LogEncodeEmpty();
            alignTo(sizeof(E));
            for (const E& element : value)
                Put(element);
            PadTo(m_out.size() + (count - value.size()) * sizeof(E));
        } else if constexpr (kind == Kind::ByteRows) {
            std::size_t rows = Rows(field.attribute);
            std::size_t columns = Columns(field.attribute);
            if (value.size() > rows) ThrowTooLong(field.name, value.size(), rows);
            if (rows * columns == 0) return LogEncodeEmpty();
            for (const auto& row : value) {
                if (row.size() > columns) ThrowTooLong(field.name, row.size(), columns);
                std::size_t start = m_out.size();
                Append(row.data(), row.size());
                PadTo(start + columns);
            }
            PadTo(m_out.size() + (rows - value.size()) * columns);
        } else if constexpr (kind == Kind::Record) {
            alignTo(static_cast<std::size_t>(GetByteAlignNum<Member>()));
            EncodeRecord(value);
        } else if constexpr (kind == Kind::RecordArray) {
            using E = Element<Member>;
            std::size_t e = std::min(P, static_cast<std::size_t>(GetByteAlignNum<E>()));
            std::size_t stride = static_cast<std::size_t>(GetStructLength<E>());
            std::size_t fixed = FixedCount(field.attribute);
            if (fixed && value.size() > fixed) ThrowTooLong(field.name, value.size(), fixed);
            std::size_t count = fixed ? fixed : value.size();
            if (count == 0) return LogEncodeEmpty();
            alignTo(e);
            std::size_t start = m_out.size();
            std::size_t position = 0;
            for (std::size_t i = 0; i < count; ++i) {
                m_out.resize(start + position);
                if (i < value.size()) {
                    EncodeRecord(value[i]);
                } else {
                    PadTo(start + position + stride);
                }
                position = Align(position + stride, e);
            }
        } else {
            LogEncodeUnsupported(recordName);
        }
        if (m_out.size() > kMaxEncoding) ThrowEncodingTooLong(m_out.size());
    }

    template <class T>
    void Put(T value) {
        T little = ToLittle(value);
        Append(&little, sizeof(T));
    }
    void Append(const void* data, std::size_t size) {
        std::size_t at = m_out.size();
        m_out.resize(at + size);
        if (size) std::memcpy(m_out.data() + at, data, size);
    }
    void PadTo(std::size_t size) {
        if (size > m_out.size()) m_out.resize(size);
    }

    std::vector<std::uint8_t>& m_out;
};

// Reads the fields of records from a span; offsets are relative to the record's own start.
class Decoder {
public:
    // Nothing when a field has no layout (the line is logged).
    template <DataRecord T>
    static std::optional<T> DecodeRecord(std::span<const std::uint8_t> bytes) {
        T record{};
        std::size_t x = 0;
        bool ok = true;
        constexpr auto info = Describe<T>();
        std::apply(
            [&](const auto&... field) { ((ok = ok && Field(record, bytes, x, field)), ...); },
            info.fields);
        if (!ok) return std::nullopt;
        return record;
    }

private:
    template <class R, class Member>
    static bool Field(R& record, std::span<const std::uint8_t> bytes, std::size_t& x,
                      const DataParseField<R, Member>& field) {
        constexpr std::size_t P = Packing<R>();
        constexpr Kind kind = KindOf<Member>();
        Member& value = record.*field.member;
        // The n bytes at x. An empty read may start past the end (an empty array after
        // alignment padding) and gives an empty span.
        auto need = [&](std::size_t n) -> std::span<const std::uint8_t> {
            if (n == 0) return {};
            if (x > bytes.size() || bytes.size() - x < n)
                ThrowShortInput(field.name, n, x, bytes.size());
            return bytes.subspan(x, n);
        };
        if constexpr (kind == Kind::Scalar) {
            if constexpr (sizeof(Member) > 1) x = Align(x, std::min(P, sizeof(Member)));
            need(sizeof(Member));
            value = Get<Member>(bytes, x);
        } else if constexpr (kind == Kind::Bytes) {
            std::size_t fixed = FixedCount(field.attribute);
            std::size_t n = fixed ? fixed : bytes.size() - std::min(x, bytes.size());
            auto span = need(n);
            value.assign(span.begin(), span.end());
            x += n;
        } else if constexpr (kind == Kind::ByteRows) {
            std::size_t rows = Rows(field.attribute);
            std::size_t columns = Columns(field.attribute);
            auto span = need(rows * columns);
            value.assign(rows, {});
            for (std::size_t r = 0; r < rows && columns > 0; ++r)
                value[r].assign(span.begin() + r * columns, span.begin() + (r + 1) * columns);
            x += rows * columns;
        } else if constexpr (kind == Kind::Array) {
            using E = Element<Member>;
            x = Align(x, std::min(P, sizeof(E)));
            std::size_t fixed = FixedCount(field.attribute);
            std::size_t count =
                fixed ? fixed : (bytes.size() - std::min(x, bytes.size())) / sizeof(E);
            need(count * sizeof(E));
            value.resize(count);
            for (E& element : value)
                element = Get<E>(bytes, x);
        } else if constexpr (kind == Kind::Record) {
            x = Align(x, std::min(P, static_cast<std::size_t>(GetByteAlignNum<Member>())));
            std::size_t n = static_cast<std::size_t>(GetStructLength<Member>());
            if (auto nested = BytesToStruct<Member>(need(n))) value = *nested;
            x += n;
        } else if constexpr (kind == Kind::RecordArray) {
            using E = Element<Member>;
            std::size_t e = std::min(P, static_cast<std::size_t>(GetByteAlignNum<E>()));
            std::size_t n = static_cast<std::size_t>(GetStructLength<E>());
            std::size_t count = static_cast<std::size_t>(std::max(field.attribute.Pet(), 0));
            need(count * n);
            value.resize(count);
            for (E& element : value) {
                x = Align(x, e);
                if (auto nested = BytesToStruct<E>(need(n))) element = *nested;
                x += n;
            }
        } else {
            LogDecodeUnsupported(TypeName<Member>());
            return false;
        }
        return true;
    }

    template <class T>
    static T Get(std::span<const std::uint8_t> bytes, std::size_t& x) {
        T value;
        std::memcpy(&value, bytes.data() + x, sizeof(T));
        x += sizeof(T);
        return ToLittle(value);
    }
};

template <DataRecord T>
std::int32_t ComputeLength() {
    constexpr std::size_t P = Packing<T>();
    constexpr auto info = Describe<T>();
    std::size_t sum = 0;
    auto add = [&]<class R, class Member>(const DataParseField<R, Member>& field) {
        constexpr Kind kind = KindOf<Member>();
        if constexpr (kind == Kind::Scalar) {
            sum = Align(sum, std::min(P, sizeof(Member))) + sizeof(Member);
        } else if constexpr (kind == Kind::Bytes) {
            sum += FixedCount(field.attribute);
        } else if constexpr (kind == Kind::ByteRows) {
            sum += Rows(field.attribute) * Columns(field.attribute);
        } else if constexpr (kind == Kind::Array) {
            using E = Element<Member>;
            sum = Align(sum, std::min(P, sizeof(E))) + FixedCount(field.attribute) * sizeof(E);
        } else if constexpr (kind == Kind::Record) {
            sum = Align(sum, std::min(P, static_cast<std::size_t>(GetByteAlignNum<Member>()))) +
                  static_cast<std::size_t>(GetStructLength<Member>());
        } else if constexpr (kind == Kind::RecordArray) {
            // As the encoder lays them out: the first element aligned, each next one at the
            // aligned offset after the one before.
            using E = Element<Member>;
            std::size_t e = std::min(P, static_cast<std::size_t>(GetByteAlignNum<E>()));
            std::size_t stride = static_cast<std::size_t>(GetStructLength<E>());
            std::size_t count = static_cast<std::size_t>(std::max(field.attribute.Pet(), 0));
            if (count > 0) sum = Align(sum, e) + (count - 1) * Align(stride, e) + stride;
        } else {
            LogLengthUnsupported(info.name, TypeName<Member>());
        }
    };
    std::apply([&](const auto&... field) { (add(field), ...); }, info.fields);
    return static_cast<std::int32_t>(Align(sum, P));
}

}  // namespace detail
}  // namespace Net::DataParse
