/*
 * Forwards usage events and interstitial requests to the service singletons, with empty callbacks
 * for the ad.
 */
#include "screens/Plugin.h"

#include "services/AdControl.h"
#include "services/AndroidControl.h"

void SendUsageEvent(std::string_view event) {
    AndroidControl::Instance().CallAndroidUseToolsFunc("UseTools", event);
}

void ShowInterstitial(std::string_view id) {
    AdControl::Instance().ShowIntAd(id, {}, {});
}
