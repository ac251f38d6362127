// The screens' fire-and-forget calls of the Android plug-in; off the device they do nothing.
#pragma once

#include <string_view>

// "UseTools" with the usage event's name.
void SendUsageEvent(std::string_view event);
// An interstitial for the placement id; neither answer is acted on.
void ShowInterstitial(std::string_view id);
