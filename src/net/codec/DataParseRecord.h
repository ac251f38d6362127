// How a record type declares its fields for the struct codec (DataParse.h): the field list beside
// the type, and the error the codec throws.
#pragma once

#include "net/codec/MyTypeAttribute.h"

#include <stdexcept>
#include <string_view>
#include <tuple>

namespace Net {

// The input ended before a field, or a value does not fit its field or the 2048-byte encoding.
class DataParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Record, class Member>
struct DataParseField {
    Member Record::*member;
    std::string_view name;
    MyTypeAttribute attribute;
};

template <class Record, class... Fields>
struct DataParseRecord {
    std::string_view name;
    int packing;
    std::tuple<Fields...> fields;
};

template <class Record, class Member>
constexpr DataParseField<Record, Member> MakeDataParseField(Member Record::*member,
                                                            std::string_view name,
                                                            MyTypeAttribute attribute = {}) {
    return {member, name, attribute};
}

template <class Record, class... Fields>
constexpr DataParseRecord<Record, Fields...> MakeDataParseRecord(std::string_view name, int packing,
                                                                 Fields... fields) {
    return {name, packing, std::tuple<Fields...>(fields...)};
}

#define DATAPARSE_FIELD(Type, member, ...)   \
    ::Net::MakeDataParseField(&Type::member, \
                              #member __VA_OPT__(, ::Net::MyTypeAttribute{__VA_ARGS__}))

#define DATAPARSE_RECORD(Type, Packing, ...)                                                \
    [[maybe_unused]] constexpr auto DescribeDataParseRecord(const Type*) {                  \
        return ::Net::MakeDataParseRecord<Type>(#Type, Packing __VA_OPT__(, ) __VA_ARGS__); \
    }

template <class T>
concept DataRecord = requires {
    DescribeDataParseRecord(static_cast<const T*>(nullptr));
};

}  // namespace Net
