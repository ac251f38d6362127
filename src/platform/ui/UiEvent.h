// A widget's event (a button's click, a toggle's change): calls bound in a scene or template file,
// which a copy keeps and points at the copied target, and listeners added at run time, which a
// copy does not take along (they hold pointers into the original).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // A method bound in data: `call` runs on `target` when the event fires, if the target still
    // exists. `call` must not capture objects of the scene; it gets its target as the argument.
    struct BoundCall {
        Ref<Component> target;
        std::string method;  // the bound method's name, as written in the file
        std::function<void(Component&, Args...)> call;
    };

    UiEvent() = default;
    UiEvent(const UiEvent& other) : m_bound(other.m_bound) {}
    UiEvent& operator=(const UiEvent& other) {
        m_bound = other.m_bound;
        m_listeners.clear();
        return *this;
    }

    void AddBoundCall(BoundCall call) { m_bound.push_back(std::move(call)); }

    void AddListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
    // Run-time listeners only; bound calls stay.
    void RemoveAllListeners() { m_listeners.clear(); }

    // Bound calls first, then listeners, each in the order added. A listener added or removed
    // while the event fires takes effect from the next time.
    void Invoke(Args... args) {
        auto bound = m_bound;
        auto listeners = m_listeners;
        for (auto& b : bound) {
            if (Component* target = b.target.Get()) b.call(*target, args...);
        }
        for (auto& listener : listeners)
            listener(args...);
    }

    void VisitRefs(RefVisitor& visit) {
        for (auto& b : m_bound)
            visit(b.target);
    }

private:
    std::vector<BoundCall> m_bound;
    std::vector<Listener> m_listeners;
};

}  // namespace platform
