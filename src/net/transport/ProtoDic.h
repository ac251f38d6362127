// Protocol ids and the protobuf message types they carry, one table for each direction. A
// server-backed feature registers its pairs at start-up; the game registers none.
#pragma once

#include <google/protobuf/message.h>

#include <cstdint>

namespace Proto {

// A message type is named by any message of it; the tables keep its default instance, which
// protobuf owns for the whole run. Lookups answer the first registered match. Safe from any thread.
class ProtoDic {
public:
    using Type = const google::protobuf::Message*;

    // An id outside 0..65535, which no frame can carry, is refused with an error.
    static void AddRecProto(std::int32_t id, const google::protobuf::Message& type);
    static void AddSendProto(std::int32_t id, const google::protobuf::Message& type);
    // Empties both tables (tests, and a feature that shuts down).
    static void Clear();

    static bool ContainRecProtoId(std::int32_t id);
    static bool ContainRecProtoType(const google::protobuf::Message& type);
    static bool ContainSendProtoId(std::int32_t id);
    static bool ContainSendProtoType(const google::protobuf::Message& type);
    // Null when the id is not registered.
    static Type GetProtoTypeByRecProtoId(std::int32_t id);
    static Type GetProtoTypeBySendProtoId(std::int32_t id);
    // -1 when the type is not registered.
    static std::int32_t GetProtoIdByRecProtoType(const google::protobuf::Message& type);
    static std::int32_t GetProtoIdBySendProtoType(const google::protobuf::Message& type);
};

}  // namespace Proto
