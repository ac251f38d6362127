#include "services/PluginBridge.h"

#ifdef __ANDROID__
#include "services/JniPluginBridge.h"

#include <SDL_system.h>
#else
#include "services/DesktopPluginBridge.h"
#endif

std::unique_ptr<PluginBridge> MakePlatformBridge() {
#ifdef __ANDROID__
    // SDL hands out the calling thread's JNIEnv and a new local reference to its activity.
    return std::make_unique<JniPluginBridge>([] {
        return JniPluginBridge::Target{static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()),
                                       static_cast<jobject>(SDL_AndroidGetActivity())};
    });
#else
    return std::make_unique<DesktopPluginBridge>();
#endif
}
