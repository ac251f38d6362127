#include "services/PluginBridge.h"

#ifdef __ANDROID__
#include "services/JniPluginBridge.h"
#else
#include "services/DesktopPluginBridge.h"
#endif

std::unique_ptr<PluginBridge> MakePlatformBridge() {
#ifdef __ANDROID__
    return std::make_unique<JniPluginBridge>();
#else
    return std::make_unique<DesktopPluginBridge>();
#endif
}
