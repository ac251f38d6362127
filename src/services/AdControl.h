// The screens' way to ads and purchases; every request goes through AndroidControl. Screens use
// ShowRwAd and ShowIntAd; off the device a request's success callback runs at once.
#pragma once

#include "services/AdModels.h"
#include "services/AndroidControl.h"
#include "util/ControlsBase.h"

#include <string_view>

class AdControl : public Util::ControlsBase<AdControl> {
public:
    using Callback = AndroidControl::Callback;

    // Once: the ad flags start with IsLoad set.
    void Init();
    void InitAdSDK();
    void InitEventListener() {}
    void RemoveEventListener() {}

    // "showRwAd" with the placement id: complete when the reward is earned.
    void ShowRwAd(std::string_view id, Callback complete, Callback close, Callback fail);
    // "showIntAd" with the placement id.
    void ShowIntAd(std::string_view id, Callback succ, Callback fail);
    // "noAd": the ad-removal purchase.
    void ShowNoAd(std::string_view id, Callback succ);
    // "buyItem" with the item id.
    void BuyItem(std::string_view id, Callback succ);
    // Only stores succ for the next ad-removal answer.
    void SetNoAd(Callback succ);

    void setAdIsLoad(bool isLoad) { m_AdInfo.SetIsLoad(isLoad); }
    bool getAdIsLoad() const { return m_AdInfo.IsLoad(); }
    void setAdIsShow(bool isShow) { m_AdInfo.SetIsShow(isShow); }
    bool getAdIsShow() const { return m_AdInfo.IsShow(); }

    AdModels m_AdInfo;
    bool m_IsInit = false;

private:
    friend class Util::ControlsBase<AdControl>;
    AdControl() = default;
};
