// What the win and the fail screen share: the booster they offer for a rewarded ad, and their
// interstitial on two of every three presses of the button that moves on.
#pragma once

#include <functional>
#include <string>

namespace platform {
class Component;
class Image;
}  // namespace platform

inline constexpr const char* kBoosterAd = "3";
inline constexpr const char* kEndPanelAd = "4";
inline constexpr float kEndPanelDelay = 0.1f;

// 0 the bomb ball, 1 the colour ball, with equal chances.
int DrawBooster();
// The booster's picture at its native size.
void ShowBooster(platform::Image& icon, int kind);
// A rewarded ad for one booster of kind. Watched: the usage event, the booster, the panel hidden
// and end run 0.1 s later on it. A closed or failed ad changes nothing.
void OfferBooster(platform::Component& panel, int kind, std::string event,
                  std::function<void()> end);
// The interstitial with its usage event on presses 2, 3, 5, 6, ... counted in presses.
void InterstitialOnTwoOfThree(int& presses, const char* event);
