#include "platform/scene/Object.h"

namespace platform {
namespace {
// The tables are never freed: objects owned by other statics may die after them at exit.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}
}  // namespace

std::vector<Object::Slot>& Object::Slots() {
    static auto* slots = new std::vector<Slot>(1);  // slot 0 stays empty: the null id
    return *slots;
}

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (free.empty()) {
        m_id = {static_cast<std::uint32_t>(slots.size()), 1};
        slots.push_back({this, 1});
    } else {
        m_id.index = free.back();
        free.pop_back();
        m_id.generation = slots[m_id.index].generation;
        slots[m_id.index].object = this;
    }
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Slot& slot = Slots()[m_id.index];
    slot.object = nullptr;
    // A slot whose generation would wrap is retired rather than reused.
    if (++slot.generation != 0) FreeSlots().push_back(m_id.index);
}

}  // namespace platform
