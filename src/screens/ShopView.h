// The sky-theme shop: four slots, one per skin, each showing whether its skin is in use, owned
// (select it) or locked (unlock it for a rewarded ad).
#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace platform

class ShopView : public platform::Component {
public:
    static constexpr const char* kUnlockAd = "3";

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override;

    // Opens the shop with the slots drawn from the record, popping in.
    void showView();
    // Selects skin ind: the sky changes at once; saved with the next save.
    void selectInd(int ind);
    // A rewarded ad; when watched, skin ind is owned and the record saved. The slots are redrawn
    // only on the next open or selection.
    void buyInd(int ind);
    void clickBack();
    void ChangePage(int page);
    // Redraws the slots. A selected index that is not a skin shows skin 0 as in use.
    void initInd();

    platform::Ref<platform::GameObject> m_obj;  // the panel body that pops in
    platform::Ref<platform::GameObject> m_useing1, m_useing2, m_useing3, m_useing4;
    platform::Ref<platform::GameObject> m_slting1, m_slting2, m_slting3, m_slting4;
    platform::Ref<platform::GameObject> m_lockBg1, m_lockBg2, m_lockBg3, m_lockBg4;
    platform::Ref<platform::Text> m_text1, m_text2, m_text3, m_text4;

protected:
    // Once: the pager reports its pages here.
    void Start() override;
    // Every frame while open: the Back key closes the shop.
    void Update() override;

private:
    struct Slot {
        platform::Ref<platform::GameObject>& useing;
        platform::Ref<platform::GameObject>& slting;
        platform::Ref<platform::GameObject>& lockBg;
        platform::Ref<platform::Text>& text;
    };
    std::array<Slot, 4> Slots();
};
