// Records as JSON text, field by field: a struct described with BOOST_DESCRIBE_STRUCT is written
// as an object of its public fields in declaration order, and read back with every member missing
// from the text keeping its default. Field types: bool, integers, floating point, std::string,
// std::vector of any of these (null reads as an empty one), and nested described records.
#pragma once

#include "platform/Result.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace json_record_detail {

template <class T>
constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (kDescribed<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { object[member.name] = Write(value.*member.pointer); });
        return object;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : value)
            array.push_back(Write(item));
        return array;
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                      "field type not supported by the JSON record writer");
        return value;
    }
}

inline std::string TypeName(const nlohmann::ordered_json& json) {
    return json.type_name();
}

// Reads json into out; a mismatch fails with a message naming the member path. With repairs, a
// record's bad member keeps the value it had and an integer out of range is clamped, each noted
// in repairs; a list is read whole or not at all.
template <class T>
Result<void> Read(const nlohmann::ordered_json& json, T& out, const std::string& path,
                  std::vector<std::string>* repairs = nullptr) {
    auto wrong = [&](std::string_view expected) {
        return Fail((path.empty() ? std::string("record") : path) + ": expected " +
                    std::string(expected) + ", found " + TypeName(json));
    };
    if constexpr (kDescribed<T>) {
        if (!json.is_object()) return wrong("an object");
        Result<void> outcome;
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (!outcome.Ok()) return;
            auto it = json.find(member.name);
            if (it == json.end()) return;
            Result<void> read =
                Read(*it, out.*member.pointer,
                     path.empty() ? member.name : path + "." + member.name, repairs);
            if (read.Ok()) return;
            if (repairs) {
                repairs->push_back(read.Error() + "; kept " + Write(out.*member.pointer).dump());
            } else {
                outcome = read;
            }
        });
        return outcome;
    } else if constexpr (IsVector<T>::value) {
        // A null array reads as empty: refusing it would throw away the whole record.
        if (json.is_null()) {
            out.clear();
            return {};
        }
        if (!json.is_array()) return wrong("an array");
        T items(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            Result<void> read = Read(json[i], items[i], path + "[" + std::to_string(i) + "]");
            if (!read.Ok()) return read;
        }
        out = std::move(items);
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return wrong("true or false");
        out = json.get<bool>();
        return {};
    } else if constexpr (std::is_integral_v<T>) {
        bool fits = json.is_number_unsigned()  ? std::in_range<T>(json.get<std::uint64_t>())
                    : json.is_number_integer() ? std::in_range<T>(json.get<std::int64_t>())
                                               : false;
        if (fits) {
            out = json.get<T>();
            return {};
        }
        if (!repairs || !json.is_number_integer()) return wrong("an integer in range");
        out = json.is_number_unsigned() || json.get<std::int64_t>() > 0
                  ? std::numeric_limits<T>::max()
                  : std::numeric_limits<T>::min();
        repairs->push_back(path + ": " + json.dump() + " is out of range; clamped to " +
                           std::to_string(out));
        return {};
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return wrong("a number");
        out = json.get<T>();
        return {};
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "field type not supported by the JSON record reader");
        if (!json.is_string()) return wrong("a string");
        out = json.get<std::string>();
        return {};
    }
}

}  // namespace json_record_detail

// The record as a JSON value, members in declaration order.
template <class T>
nlohmann::ordered_json JsonRecordValue(const T& record) {
    static_assert(json_record_detail::kDescribed<T>,
                  "describe the record with BOOST_DESCRIBE_STRUCT");
    return json_record_detail::Write(record);
}

// The record as compact JSON text. Invalid UTF-8 in a string field is written as U+FFFD rather
// than failing.
template <class T>
std::string WriteJsonRecord(const T& record) {
    return JsonRecordValue(record).dump(-1, ' ', false,
                                        nlohmann::ordered_json::error_handler_t::replace);
}

// Reads text into record. Members missing from the text keep the values record already has;
// unknown members are ignored. On any error (text that is not JSON, a member of the wrong type)
// record is left exactly as it was.
template <class T>
Result<void> ReadJsonRecord(std::string_view text, T& record) {
    static_assert(json_record_detail::kDescribed<T>,
                  "describe the record with BOOST_DESCRIBE_STRUCT");
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail("not JSON text");
    T copy = record;
    if (Result<void> read = json_record_detail::Read(json, copy, ""); !read.Ok()) return read;
    record = std::move(copy);
    return {};
}

// Reads text into record as ReadJsonRecord does, but keeps every good member: a member of the
// wrong type keeps the value record has, an integer out of range is clamped to its type, and each
// such repair is described in repairs. Text that is not JSON, or not an object, is an error and
// leaves record as it was.
template <class T>
Result<void> RepairJsonRecord(std::string_view text, T& record, std::vector<std::string>& repairs) {
    static_assert(json_record_detail::kDescribed<T>,
                  "describe the record with BOOST_DESCRIBE_STRUCT");
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail("not JSON text");
    return json_record_detail::Read(json, record, "", &repairs);
}

// Reads text holding a JSON list of records into rows, with the same rules as ReadJsonRecord for
// each; on any error rows is left as it was.
template <class T>
Result<void> ReadJsonRecordList(std::string_view text, std::vector<T>& rows) {
    static_assert(json_record_detail::kDescribed<T>,
                  "describe the record with BOOST_DESCRIBE_STRUCT");
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail("not JSON text");
    if (!json.is_array()) return Fail("expected a list of records");
    std::vector<T> copy;
    if (Result<void> read = json_record_detail::Read(json, copy, ""); !read.Ok()) return read;
    rows = std::move(copy);
    return {};
}

}  // namespace platform
