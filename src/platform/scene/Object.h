// Identity of every scene object: a generational id that weak handles (Ref) resolve through.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Component;
class GameObject;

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
    // What this object is, without a cast.
    virtual GameObject* AsGameObject() { return nullptr; }
    virtual Component* AsComponent() { return nullptr; }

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

// The live GameObject or Component with this id, or null.
inline GameObject* FindGameObject(ObjectId id) {
    Object* found = Object::Find(id);
    return found ? found->AsGameObject() : nullptr;
}
inline Component* FindComponent(ObjectId id) {
    Object* found = Object::Find(id);
    return found ? found->AsComponent() : nullptr;
}

}  // namespace platform
