// Base of the plain managers: one lazily created instance per class, whose Init runs once right
// after construction and before anyone else can see the object.
#pragma once

#include "util/detail/InstanceSlot.h"

namespace Util {

// T derives from Singleton<T> and declares `friend class Util::Singleton<T>;` if its constructor
// is not public. The instance lives until Depose or the end of the process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        return detail::InstanceSlot<T>::Get([] {
            std::unique_ptr<T> made(new T());
            Singleton& base = *made;
            base.Init();
            base.m_IsInit = true;
            return made;
        });
    }

    // Deletes the instance; the next Instance creates a new one and runs Init again. References
    // taken before are dangling afterwards.
    static void Depose() { detail::InstanceSlot<T>::Forget(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

protected:
    Singleton() = default;

    // True once Init has returned.
    bool m_IsInit = false;

    // Builds the manager's state, once per instance. Must not reach T::Instance().
    virtual void Init() {}
};

}  // namespace Util
