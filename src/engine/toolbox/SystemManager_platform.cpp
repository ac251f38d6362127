/*
 * Answers a question settled at compile time: whether the build targets Android or an iOS-family
 * system.
 */
#include "engine/toolbox/SystemManager.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Engine::SystemManager {

bool CheckIsMobilePlatform() {
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

}  // namespace Engine::SystemManager
