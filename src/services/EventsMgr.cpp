/*
 * Stores the handler chains of the event bus and runs them synchronously, inside TriggerEvent.
 * Detaching relies on handler equality, which each Callable kind defines for itself.
 */
#include "services/EventsMgr.h"

#include "platform/Log.h"

#include <algorithm>

struct EventHandler::Free : Callable {
    explicit Free(Function function) : function(function) {}
    void Call(const std::any& data) const override {
        if (function) function(data);
    }
    bool Equals(const Callable& other) const override {
        // The cast gives null for a member-function handler, so the two kinds never compare equal.
        auto* same = dynamic_cast<const Free*>(&other);
        return same && same->function == function;
    }
    Function function;
};

EventHandler::EventHandler(Function function) : m_call(std::make_shared<Free>(function)) {}

EventsMgr& EventsMgr::Instance() {
    static EventsMgr instance;
    return instance;
}

void EventsMgr::AddDelegate(const std::string& key) {
    // A key registered already keeps its handlers.
    m_dicEvents.try_emplace(key);
}

void EventsMgr::AttachEvent(const std::string& strEventKey, EventHandler attachEvent) {
    m_dicEvents[strEventKey].push_back(std::move(attachEvent));
}

void EventsMgr::DetachEvent(const std::string& strEventKey, const EventHandler& attachEvent) {
    auto found = m_dicEvents.find(strEventKey);
    if (found == m_dicEvents.end()) {
        platform::Log::Warning("没有这个定义的事件:{}", strEventKey);
        return;
    }
    auto& chain = found->second;
    auto last = std::find(chain.rbegin(), chain.rend(), attachEvent);
    // A reverse iterator's base lies one past its element, hence the step. Detaching A from {A, B,
    // A} leaves {A, B}.
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

void EventsMgr::TriggerEvent(const std::string& strEventKey, const std::any& param) {
    // Iterates over a copy, since a handler that attaches another could reallocate the stored
    // chain. A handler detached during the trigger is still called, so its object must outlive the
    // trigger.
    std::vector<EventHandler> chain = m_dicEvents[strEventKey];
    for (const EventHandler& handler : chain)
        handler(param);
}
