/*
 * Keeps one table of registered pairs for received protocols and one for sent ones, and answers
 * lookups by id or by message type with a linear scan. Registering appends under the exclusive
 * lock, lookups share it, and the public functions only choose the table. A duplicate is not
 * rejected: it is appended and stays hidden behind the earlier entry, since each scan starts at
 * the front.
 */
#include "net/transport/ProtoDic.h"

#include "platform/Log.h"

#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Proto {
namespace {

// Two parallel lists per direction: a pair shares its index.
struct Table {
    std::vector<std::int32_t> ids;
    std::vector<const google::protobuf::Descriptor*> types;
    std::vector<ProtoDic::Type> prototypes;

    // Takes no lock itself; the callers already hold g_lock, which must not be locked twice by one
    // thread. With ids {7, 9, 7}, looking for 7 gives 0.
    int IndexOfId(std::int32_t id) const {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return static_cast<int>(i);
        return -1;
    }
    // Descriptors are compared by address: messages of one generated type share a descriptor, so
    // any instance finds the entry.
    int IndexOfType(const google::protobuf::Message& type) const {
        for (std::size_t i = 0; i < types.size(); ++i)
            if (types[i] == type.GetDescriptor()) return static_cast<int>(i);
        return -1;
    }
};

// The socket's completion thread reads the receive table while the frame loop may register.
std::shared_mutex g_lock;
Table g_rec;
Table g_send;

// Keeps the type's default instance, never the caller's object, which may be a temporary.
void Add(Table& table, std::int32_t id, const google::protobuf::Message& type) {
    // Checked before anything is stored: cut to 16 bits, 65536 would become id 0.
    if (id < 0 || id > 0xFFFF) {
        platform::Log::Error("protocol id {} refused: the frames carry 16-bit ids", id);
        return;
    }
    const google::protobuf::Message* prototype =
        type.GetReflection()->GetMessageFactory()->GetPrototype(type.GetDescriptor());
    std::unique_lock lock(g_lock);
    // All three appends happen under one lock, so no reader meets an id whose prototype is not
    // there yet.
    table.ids.push_back(id);
    table.types.push_back(type.GetDescriptor());
    table.prototypes.push_back(prototype);
}

bool ContainsId(const Table& table, std::int32_t id) {
    std::shared_lock lock(g_lock);
    return table.IndexOfId(id) >= 0;
}

bool ContainsType(const Table& table, const google::protobuf::Message& type) {
    std::shared_lock lock(g_lock);
    return table.IndexOfType(type) >= 0;
}

ProtoDic::Type TypeById(const Table& table, std::int32_t id) {
    std::shared_lock lock(g_lock);
    int i = table.IndexOfId(id);
    return i < 0 ? nullptr : table.prototypes[i];
}

// The -1 cannot be mistaken for a registered id, because Add refuses negative ones.
std::int32_t IdByType(const Table& table, const google::protobuf::Message& type) {
    std::shared_lock lock(g_lock);
    int i = table.IndexOfType(type);
    return i < 0 ? -1 : table.ids[i];
}

}  // namespace

void ProtoDic::AddRecProto(std::int32_t id, const google::protobuf::Message& type) {
    Add(g_rec, id, type);
}

void ProtoDic::AddSendProto(std::int32_t id, const google::protobuf::Message& type) {
    Add(g_send, id, type);
}

void ProtoDic::Clear() {
    std::unique_lock lock(g_lock);
    g_rec = {};
    g_send = {};
}

bool ProtoDic::ContainRecProtoId(std::int32_t id) {
    return ContainsId(g_rec, id);
}
bool ProtoDic::ContainRecProtoType(const google::protobuf::Message& type) {
    return ContainsType(g_rec, type);
}
bool ProtoDic::ContainSendProtoId(std::int32_t id) {
    return ContainsId(g_send, id);
}
bool ProtoDic::ContainSendProtoType(const google::protobuf::Message& type) {
    return ContainsType(g_send, type);
}
ProtoDic::Type ProtoDic::GetProtoTypeByRecProtoId(std::int32_t id) {
    return TypeById(g_rec, id);
}
ProtoDic::Type ProtoDic::GetProtoTypeBySendProtoId(std::int32_t id) {
    return TypeById(g_send, id);
}
std::int32_t ProtoDic::GetProtoIdByRecProtoType(const google::protobuf::Message& type) {
    return IdByType(g_rec, type);
}
std::int32_t ProtoDic::GetProtoIdBySendProtoType(const google::protobuf::Message& type) {
    return IdByType(g_send, type);
}

}  // namespace Proto
