// The scene component that receives the Android plug-in's answers: parameterless messages named
// after AndroidControl's callback slots, each running the slot of that name.
#pragma once

#include "util/ViewBase.h"

#include <string>
#include <string_view>

namespace platform {
class ComponentRegistry;
}

class AndroidHelper : public Util::ViewBase<AndroidHelper> {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Callable from any thread (the plug-in answers on its own): the message reaches the scene's
    // AndroidHelper on the main thread at the start of a later frame.
    static void QueueMessage(std::string message);

    // Runs the message of that name. The text comes from outside: an unknown name, or a message
    // with no callback waiting, is logged and changes nothing.
    void SendMessage(std::string_view message);

    void AdCompleteCallback();  // logs "AndroidControl call succ" first
    void AdSkipCallback();      // logs "AndroidControl call Fail" first
    void AdCloseCallback();
    void AdErrorCallback();  // logs "AndroidControl call Fail" first
    void AdReadyCallback();
    void AdBuySucCallback();
    void AdNoAdCallback();  // sets m_isNoAd first

    // Set once the ad-removal purchase has been answered; nothing reads it.
    static inline bool m_isNoAd = false;
};
