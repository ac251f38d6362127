// The way to the Android plug-in: calls of its void methods by name. The plug-in's answers come
// back as messages to AndroidHelper (AndroidHelper::QueueMessage), never through this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One argument of a plug-in method, as Java sees it: String, boolean, int or long[].
using PluginArg = std::variant<std::string, bool, std::int32_t, std::vector<std::int64_t>>;
using PluginArgs = std::vector<PluginArg>;

class PluginBridge {
public:
    virtual ~PluginBridge() = default;

    // Calls the plug-in's void method `method` with `args`. `offDevice` is what a platform without
    // the plug-in does instead (it may be empty); a bridge to the real plug-in ignores it.
    virtual void Call(std::string_view method, const PluginArgs& args,
                      const std::function<void()>& offDevice) = 0;
};

// The bridge of the platform being built for: JNI on Android, the off-device one elsewhere.
std::unique_ptr<PluginBridge> MakePlatformBridge();
