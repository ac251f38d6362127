// Weak handles to scene objects: a Ref reads as null once its target has been destroyed.
#pragma once

#include "platform/scene/Object.h"

#include <cstddef>
#include <type_traits>

namespace platform {

// The untyped part of a Ref; Instantiate rewrites its id to point into a copied tree.
class RefBase {
public:
    ObjectId Id() const { return m_id; }
    // Still exists: not null and not destroyed.
    bool Alive() const { return Object::Find(m_id) != nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(ObjectId id) : m_id(id) {}

private:
    friend class RefVisitor;
    ObjectId m_id;
};

// A copyable, non-owning handle to a GameObject, Transform or Component of type T. Holding one
// keeps nothing alive; it costs one table look-up per access.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target ? Base(target)->Id() : ObjectId{}) {}
    Ref(T& target) : RefBase(Base(&target)->Id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null once it has been destroyed.
    T* Get() const { return static_cast<T*>(Object::Find(Id())); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const Object* Base(const T* target) { return target; }
};

// A Ref<To> to the same target when it is a To, else null.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& ref) {
    return Ref<To>(dynamic_cast<To*>(ref.Get()));
}

// Walks the Ref fields of a component. Instantiate passes one that points every Ref into the
// template tree at the matching object of the copy; Refs to anything outside stay as they are.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    template <class T>
    void operator()(Ref<T>& ref) {
        Visit(static_cast<RefBase&>(ref).m_id);
    }
    template <class Range>
    requires requires(Range& r) { r.begin(); }
    void operator()(Range& refs) {
        for (auto& ref : refs)
            (*this)(ref);
    }

protected:
    virtual void Visit(ObjectId& id) = 0;
};

}  // namespace platform
