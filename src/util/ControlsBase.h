// Base of the controllers: one lazily created instance per class, with no set-up hook (controllers
// that need set-up offer an Init their users call).
#pragma once

#include "util/detail/InstanceSlot.h"

namespace Util {

// T derives from ControlsBase<T> and declares `friend class Util::ControlsBase<T>;` if its
// constructor is not public. The instance lives until Depose or the end of the process.
template <class T>
class ControlsBase {
public:
    static T& Instance() {
        return detail::InstanceSlot<T>::Get([] { return std::unique_ptr<T>(new T()); });
    }

    // Deletes the instance; the next Instance creates a new one. References taken before are
    // dangling afterwards.
    static void Depose() { detail::InstanceSlot<T>::Forget(); }

    ControlsBase(const ControlsBase&) = delete;
    ControlsBase& operator=(const ControlsBase&) = delete;
    virtual ~ControlsBase() = default;

protected:
    ControlsBase() = default;
};

}  // namespace Util
