// The bridge to the real plug-in on Android: a JNI call of the activity SDL runs in. Built only
// for Android (no Android toolchain on the desktop build machines, so it is not compiled there).
#pragma once

#ifdef __ANDROID__

#include "services/PluginBridge.h"

class JniPluginBridge : public PluginBridge {
public:
    // Looks the method up by name and by the Java signature of args, then calls it on the
    // activity. A missing method or a Java exception is logged and cleared.
    void Call(std::string_view method, const PluginArgs& args,
              const std::function<void()>& offDevice) override;
};

#endif
