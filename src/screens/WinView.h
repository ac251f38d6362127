// The win screen, over the game screen two seconds after a level is won: the best score, a
// booster for a rewarded ad, or straight on to the next level (after an interstitial on two of
// every three presses). Reaching levels 10, 20 and 40 grants the scene skins 1, 2 and 3.
#pragma once

#include "gamescreen/ScreenLinks.h"

namespace platform {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace platform

class WinView : public WinScreen {
public:
    static constexpr float kButtonsBlocked = 1.0f;

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override;

    // After the game screen has shown the panel; the level reached is already raised and saved.
    void showEf() override;
    void showBest() override;
    // The booster for a rewarded ad; a closed or failed ad leaves the panel as it is.
    void clickReward();
    // On to the next level.
    void clickNext();
    void showBtn();
    void showEnd();
    void showAd();

    platform::Ref<platform::Button> m_rw1Btn;   // reward
    platform::Ref<platform::Button> m_rw2Btn;   // next
    platform::Ref<platform::GameObject> m_obj;  // the panel body that pops in
    platform::Ref<platform::Text> m_txt;        // best score
    platform::Ref<platform::Image> m_rwIcon;    // the drawn booster
    int m_ind = 0;                              // drawn booster: 0 bomb ball, 1 colour ball
    int m_adInd = 0;                            // presses of the next button this run

private:
    void setButtons(bool interactable);
    // The skins the level just reached grants, saved at once.
    static void unlockSkins(int level);
};
