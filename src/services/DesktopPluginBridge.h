// The bridge where there is no plug-in (desktop, headless): no call goes anywhere, and the
// off-device answer of a call happens at once, so rewarded ads count as watched.
#pragma once

#include "services/PluginBridge.h"

class DesktopPluginBridge : public PluginBridge {
public:
    void Call(std::string_view method, const PluginArgs& args,
              const std::function<void()>& offDevice) override;
};
