/*
 * Ignores the method and arguments; any answer runs before Call returns.
 */
#include "services/DesktopPluginBridge.h"

void DesktopPluginBridge::Call(std::string_view, const PluginArgs&,
                               const std::function<void()>& offDevice) {
    if (offDevice) offDevice();
}
