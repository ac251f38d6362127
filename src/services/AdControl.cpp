/*
 * Turns ad and purchase requests into AndroidControl calls with fixed method names, moving the
 * callbacks into its slots. The ad flags in m_AdInfo are kept apart from the requests, which do
 * not check them.
 */
#include "services/AdControl.h"

void AdControl::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    // The fresh record also clears the showing flag; a repeated Init returns earlier and keeps
    // both flags.
    m_AdInfo = AdModels();
    m_AdInfo.SetIsLoad(true);
}

void AdControl::InitAdSDK() {
    m_AdInfo.SetIsLoad(true);
}

void AdControl::ShowRwAd(std::string_view id, Callback complete, Callback close, Callback fail) {
    AndroidControl::Instance().CallAndroidFunc("showRwAd", id, std::move(complete),
                                               std::move(close), std::move(fail));
}

void AdControl::ShowIntAd(std::string_view id, Callback succ, Callback fail) {
    AndroidControl::Instance().CallAndroidFunc("showIntAd", id, std::move(succ), std::move(fail));
}

void AdControl::ShowNoAd(std::string_view id, Callback succ) {
    AndroidControl::Instance().CallAndroidNoAdFunc("noAd", id, std::move(succ));
}

void AdControl::BuyItem(std::string_view id, Callback succ) {
    AndroidControl::Instance().CallAndroidBuyFunc("buyItem", id, std::move(succ));
}

// This is the slot ShowNoAd fills too, so the later of the two calls decides which callback runs.
void AdControl::SetNoAd(Callback succ) {
    AndroidControl::Instance().AdNoAdCallback = std::move(succ);
}
