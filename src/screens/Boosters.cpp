/*
 * Draws a booster kind by truncating 2r, so r below 0.5 gives 0 and the rest 1, and shows its
 * sprite; a failed load leaves the icon unchanged.
 */
#include "screens/Boosters.h"

#include "engine/ResourcesLoad.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"

int DrawBooster() {
    return static_cast<int>(2 * platform::Random::value());
}

void ShowBooster(platform::Image& icon, int kind) {
    auto sprite = ResourcesLoad::Load<platform::Sprite>(kind != 0 ? "Texture/Ui/Game/Color_ball"
                                                                  : "Texture/Ui/Game/boom_ball");
    if (!sprite) return;
    icon.m_sprite = *sprite;
    icon.SetNativeSize();
}
