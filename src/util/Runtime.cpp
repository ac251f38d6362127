/*
 * Keeps the list of filled instance slots and empties it from the newest end. Slots join through
 * Enrol when filled and leave through Withdraw when emptied on their own; DeposeAll pops and calls
 * until none is left.
 */
#include "util/Runtime.h"

#include "platform/Runtime.h"
#include "util/Hooks.h"
#include "util/detail/InstanceRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Util {
namespace detail {
namespace {

struct Registry {
    std::mutex lock;
    std::vector<ForgetInstance> filled;  // in creation order
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Enrol(ForgetInstance forget) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    registry.filled.push_back(forget);
}

void Withdraw(ForgetInstance forget) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    // Searches from the newest end; std::next(found).base() is the forward iterator to the element
    // found, which erase needs.
    auto found = std::find(registry.filled.rbegin(), registry.filled.rend(), forget);
    if (found != registry.filled.rend()) registry.filled.erase(std::next(found).base());
}

}  // namespace detail

void DeposeAll() {
    detail::Registry& registry = detail::TheRegistry();
    for (;;) {
        detail::ForgetInstance newest;
        {
            std::lock_guard lock(registry.lock);
            if (registry.filled.empty()) return;
            newest = registry.filled.back();
            // Popped before the call, so the Withdraw inside it finds no entry of its own.
            registry.filled.pop_back();
        }
        // Outside the lock: the destructor may reach other instances.
        newest();
    }
}

void ResetRuntime() {
    platform::StopFrames();
    DeposeAll();
    // The hooks go after the instances, whose destructors can still call them.
    Hooks::Installed() = {};
    platform::ResetRuntime();
}

}  // namespace Util
