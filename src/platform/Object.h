// Identity of every scene object: a generational id that weak handles (Ref) resolve through.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Slot index and generation. Index 0 is never handed out, so a default id is null.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

// Base of GameObject, Transform and Component. Constructing one takes a slot in the table of live
// objects; destroying it bumps the slot's generation, so every id of it reads as null from then on.
// Main thread only.
class Object {
public:
    Object();
    // A copy is a new object with a new id.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_id; }

    // The live object with this id, or null once it has been destroyed.
    static Object* Find(ObjectId id) {
        const auto& slots = Slots();
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    static std::vector<Slot>& Slots();

    ObjectId m_id;
};

}  // namespace platform
