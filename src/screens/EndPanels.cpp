/*
 * Carries the steps the end panels have in common: drawing a booster, showing it, granting it
 * after a rewarded ad, and pacing the interstitial. The kind drawn is a plain number that the
 * panel keeps and passes back, so picture and grant agree.
 */
#include "screens/EndPanels.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/GameManager.h"
#include "screens/Plugin.h"
#include "services/AdControl.h"

int DrawBooster() {
    // The cast drops the fraction: a draw of 0.3 gives 0, one of 0.7 gives 1.
    return static_cast<int>(2 * platform::Random::value());
}

void ShowBooster(platform::Image& icon, int kind) {
    auto sprite = ResourcesLoad::Load<platform::Sprite>(kind != 0 ? "Texture/Ui/Game/Color_ball"
                                                                  : "Texture/Ui/Game/boom_ball");
    // Without a sprite the icon keeps the picture and size it had.
    if (!sprite) return;
    icon.m_sprite = *sprite;
    icon.SetNativeSize();
}

void OfferBooster(platform::Component& panel, int kind, std::string event,
                  std::function<void()> end) {
    auto watched = [self = platform::Ref<platform::Component>(panel), kind,
                    event = std::move(event), end = std::move(end)] {
        // The panel may be gone by the time the ad ends; then no booster is added either.
        if (!self) return;
        SendUsageEvent(event);
        GameManager::Instance().AddTools(kind, 1);
        self->GetGameObject().SetActive(false);
        // Scheduled under the name "showEnd", so the panel can still drop it with CancelInvoke.
        self->Invoke("showEnd", kEndPanelDelay, end);
    };
    AdControl::Instance().ShowRwAd(kBoosterAd, std::move(watched), {}, {});
}

void InterstitialOnTwoOfThree(int& presses, const char* event) {
    // Tested before counting: 0 shows nothing, 1 and 2 show the ad, 3 shows nothing again.
    if (presses % 3 > 0) {
        SendUsageEvent(event);
        ShowInterstitial(kEndPanelAd);
    }
    ++presses;
}
