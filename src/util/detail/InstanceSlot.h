// The storage behind the lazily created single-instance bases: one slot per class, filled once
// under the class's own lock and enrolled while filled, so that DeposeAll can empty it.
#pragma once

#include "util/detail/InstanceRegistry.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>

namespace Util::detail {

template <class T>
class InstanceSlot {
public:
    // Returns the instance, creating it with make() (which returns std::unique_ptr<T>) if there is
    // none. An exception from make() propagates and leaves the slot empty.
    template <class Make>
    static T& Get(Make make) {
        if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
        RefuseReentry();
        std::lock_guard lock(_objLock);
        if (T* existing = _instance.load(std::memory_order_relaxed)) return *existing;
        _creator.store(std::this_thread::get_id());
        struct ClearCreator {
            ~ClearCreator() { _creator.store(std::thread::id()); }
        } clear;
        std::unique_ptr<T> made = make();
        T* stored = made.release();
        _instance.store(stored, std::memory_order_release);
        Enrol(&Forget);
        return *stored;
    }

    // Deletes the instance, if any; the next Get creates a new one.
    static void Forget() {
        RefuseReentry();
        std::unique_ptr<T> old;
        {
            std::lock_guard lock(_objLock);
            old.reset(_instance.exchange(nullptr, std::memory_order_acq_rel));
            if (old) Withdraw(&Forget);
        }
    }

private:
    // Reaching the instance from inside its own creation is a programmer error: it would create a
    // second object (or wait forever on the lock). Fails loudly in every build type.
    static void RefuseReentry() {
        if (_creator.load() != std::this_thread::get_id()) return;
        std::fprintf(stderr, "%s: instance reached while it is being created\n", typeid(T).name());
        std::abort();
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex _objLock;
    static inline std::atomic<std::thread::id> _creator{};
};

}  // namespace Util::detail
