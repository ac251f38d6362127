// A plug-in stand-in for tests: records every call (method name and arguments) and answers
// through the same main-thread queue as the real plug-in.
#pragma once

#include "services/AndroidHelper.h"
#include "services/PluginBridge.h"

#include <string>
#include <vector>

struct PluginCall {
    std::string method;
    PluginArgs args;
    bool operator==(const PluginCall&) const = default;
};

class RecordingPluginBridge : public PluginBridge {
public:
    // Acts as the device: the off-device answer is not run.
    void Call(std::string_view method, const PluginArgs& args,
              const std::function<void()>&) override {
        m_calls.push_back({std::string(method), args});
    }

    // The plug-in answering; callable from any thread, delivered in a later frame.
    static void Answer(std::string message) { AndroidHelper::QueueMessage(std::move(message)); }

    const std::vector<PluginCall>& Calls() const { return m_calls; }

private:
    std::vector<PluginCall> m_calls;
};
