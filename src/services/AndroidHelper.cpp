/*
 * Carries text messages from whichever thread posts them to callbacks on the main thread.
 * QueueMessage posts the text, the posted task looks up the current helper, and SendMessage
 * matches the text against a fixed table and calls the matching handler. The handlers hold no
 * callbacks themselves: they forward to the AndroidControl singleton, whose slots were filled by
 * earlier requests.
 */
#include "services/AndroidHelper.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/MainThreadQueue.h"
#include "services/AndroidControl.h"

#include <array>
#include <cctype>

namespace {

// The slot must be the one the handler ends up running, because SendMessage inspects it to tell
// whether a callback was waiting.
struct Message {
    std::string_view name;
    void (AndroidHelper::*handler)();
    AndroidControl::Callback AndroidControl::*slot;
};

constexpr std::array kMessages{
    Message{"AdCompleteCallback", &AndroidHelper::AdCompleteCallback,
            &AndroidControl::AdCompleteCallback},
    Message{"AdSkipCallback", &AndroidHelper::AdSkipCallback, &AndroidControl::AdSkipCallback},
    Message{"AdCloseCallback", &AndroidHelper::AdCloseCallback, &AndroidControl::AdCloseCallback},
    Message{"AdErrorCallback", &AndroidHelper::AdErrorCallback, &AndroidControl::AdErrorCallback},
    Message{"AdReadyCallback", &AndroidHelper::AdReadyCallback, &AndroidControl::AdReadyCallback},
    Message{"AdBuySucCallback", &AndroidHelper::AdBuySucCallback,
            &AndroidControl::AdBuySucCallback},
    Message{"AdNoAdCallback", &AndroidHelper::AdNoAdCallback, &AndroidControl::AdNoAdCallback},
};

// Outside text for the log: at most 64 bytes, control characters shown as '?'.
std::string Printable(std::string_view text) {
    constexpr std::size_t kLimit = 64;
    std::string shown(text.substr(0, kLimit));
    for (char& c : shown) {
        // The cast matters for bytes above 127: std::iscntrl is undefined for negative values,
        // which a signed char would give.
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    }
    // A 70-byte text gives its first 64 bytes plus the three dots.
    return text.size() > kLimit ? shown + "..." : shown;
}

}  // namespace

void AndroidHelper::Register(platform::ComponentRegistry& registry) {
    registry.Add<AndroidHelper>("AndroidHelper");
}

void AndroidHelper::QueueMessage(std::string message) {
    // The task owns the text, and looks up the helper only when it runs, since the scene may have
    // changed by then.
    platform::MainThreadQueue::Post([message = std::move(message)] {
        if (AndroidHelper* helper = Instance()) {
            helper->SendMessage(message);
        } else {
            platform::Log::Warning("plug-in message \"{}\" dropped: no AndroidHelper in the scene",
                                   Printable(message));
        }
    });
}

void AndroidHelper::SendMessage(std::string_view message) {
    for (const Message& known : kMessages) {
        if (known.name != message) continue;
        // Read before the handler runs, because the callback may fill or empty its own slot.
        bool waiting = static_cast<bool>(AndroidControl::Instance().*known.slot);
        (this->*known.handler)();
        if (!waiting) platform::Log::Info("AndroidHelper: no callback waits for {}", known.name);
        return;
    }
    platform::Log::Warning("AndroidHelper: unknown plug-in message \"{}\" ignored",
                           Printable(message));
}

void AndroidHelper::AdCompleteCallback() {
    AndroidControl::Instance().CompleteCallback();
}

void AndroidHelper::AdSkipCallback() {
    AndroidControl::Instance().SkipCallback();
}

void AndroidHelper::AdCloseCallback() {
    AndroidControl::Instance().CloseCallback();
}

void AndroidHelper::AdErrorCallback() {
    AndroidControl::Instance().ErrorCallback();
}

void AndroidHelper::AdReadyCallback() {
    AndroidControl::Instance().ReadyCallback();
}

void AndroidHelper::AdBuySucCallback() {
    AndroidControl::Instance().BuySucCallback();
}

void AndroidHelper::AdNoAdCallback() {
    // The flag is static, so it outlasts this component until ResetServicesRuntime clears it.
    m_isNoAd = true;
    AndroidControl::Instance().NoAdCallback();
}
