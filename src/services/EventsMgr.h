// The event bus: a text key maps to a chain of handlers that each take the event's data.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A handler of the bus: a free function or an object's member function taking the event data.
// Two handlers are equal when they call the same function on the same object. The handler does
// not own its object: detach it before the object goes away.
class EventHandler {
public:
    using Function = void (*)(const std::any&);

    EventHandler(Function function);
    template <class T>
    EventHandler(T* target, void (T::*method)(const std::any&))
        : m_call(std::make_shared<Member<T>>(target, method)) {}

    void operator()(const std::any& data) const { m_call->Call(data); }
    bool operator==(const EventHandler& other) const { return m_call->Equals(*other.m_call); }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(const std::any& data) const = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };
    struct Free;
    template <class T>
    struct Member : Callable {
        Member(T* target, void (T::*method)(const std::any&)) : target(target), method(method) {}
        void Call(const std::any& data) const override { (target->*method)(data); }
        bool Equals(const Callable& other) const override {
            auto* same = dynamic_cast<const Member*>(&other);
            return same && same->target == target && same->method == method;
        }
        T* target;
        void (T::*method)(const std::any&);
    };

    std::shared_ptr<const Callable> m_call;
};

class EventsMgr {
public:
    // The game's bus, created on first use. Main thread only.
    static EventsMgr& Instance();

    // Appends the handler to the key's chain (registering the key first); attaching twice runs
    // it twice.
    void AttachEvent(const std::string& strEventKey, EventHandler attachEvent);
    // Removes the last equal handler from the key's chain; warns about a key never registered.
    void DetachEvent(const std::string& strEventKey, const EventHandler& attachEvent);
    // Calls the key's handlers in attachment order (registering the key first). Handlers attached
    // or detached meanwhile take effect from the next trigger.
    void TriggerEvent(const std::string& strEventKey, const std::any& param);
    // Registers the key with an empty chain; a registered key stays as it is.
    void AddDelegate(const std::string& key);
    void Init() {}

private:
    std::map<std::string, std::vector<EventHandler>, std::less<>> m_dicEvents;
};
