// The fail screen, when a level is lost. For 5 s it offers a revive for a rewarded ad while a
// ring empties, with a no-thanks button from 2 s on; then it offers a booster for a rewarded ad,
// or closing (after an interstitial on two of every three closes), both leading to the main menu,
// or playing the level again at once. The level's counters show throughout, so the player sees
// how close they came.
#pragma once

#include "gamescreen/ScreenLinks.h"

#include <vector>

namespace platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

class FailView : public FailScreen {
public:
    static constexpr float kNoThanksAt = 2.0f;
    static constexpr float kReviveOffer = 5.0f;
    static constexpr const char* kReviveAd = "5";
    static constexpr float kCounterSpacing = 100.0f;

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override;

    // Shows the panel in its revive phase.
    void showView() override;
    // The revive for a rewarded ad: the level goes on with more balls. It still revives when the
    // ad ends after the offer ran out.
    void clickSave();
    // Ends the revive phase: the booster and close buttons instead.
    void closeNo();
    void clickReward();
    void clickClose();
    void saveEnd();
    // Hides the panel and leaves the level for the menu, without the menu's interstitial.
    void showEnd();
    // The same level again at once, with a new tower and a full ball count.
    void clickRetry();

    platform::Ref<platform::GameObject> m_obj;  // the panel body that pops in
    platform::Ref<platform::GameObject> m_saveBtn, m_noBtn, m_rwBtn, m_closeBtn, m_retryBtn;
    // One counter per colour index: its panel and its "freed/target" text.
    std::vector<platform::Ref<platform::Transform>> m_counters;
    std::vector<platform::Ref<platform::Text>> m_counterTxts;
    platform::Ref<platform::Image> m_sp;      // the countdown ring
    platform::Ref<platform::Image> m_rwIcon;  // the drawn booster
    int m_ind = 0;                            // drawn booster: 0 bomb ball, 1 colour ball
    int m_adInd = 0;                          // presses of the close button this run

private:
    // The present colours' counters as the game screen has them, in a centred row.
    void showCounters();
};
