// The four scene skins: the sky each one sets, the picture its unlock banner shows and the hint of
// its locked shop slot. A skin index comes from the player record, so it is checked before use.
#pragma once

#include <array>

inline constexpr int kSkinCount = 4;

inline constexpr std::array<const char*, kSkinCount> kSkinSkies = {
    "skybox/def", "skybox/green", "skybox/purple", "skybox/yellow"};
inline constexpr std::array<const char*, kSkinCount> kSkinBanners = {
    "Texture/Ui/scene/sence1", "Texture/Ui/scene/sence3", "Texture/Ui/scene/sence2",
    "Texture/Ui/scene/sence4"};
// The hints are fixed texts; the levels that grant skins are the win screen's.
inline constexpr std::array<const char*, kSkinCount> kSkinHints = {"Lv 5 Unlock", "Lv 5 Unlock",
                                                                   "Lv 10 Unlock", "Lv 20 Unlock"};

constexpr bool IsSkin(int ind) {
    return ind >= 0 && ind < kSkinCount;
}
