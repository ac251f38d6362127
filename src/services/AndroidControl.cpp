/*
 * Passes the game's requests to the platform plug-in and the plug-in's answers back to the
 * callers. A request with callbacks stores them in member slots, then Send forwards the name and
 * arguments to the bridge; an answer comes in through a method such as CompleteCallback, which
 * runs the matching slot. The slots are shared between requests, so a new request replaces the
 * callback of an earlier one of its kind that is still waiting.
 */
#include "services/AndroidControl.h"

#include "platform/Log.h"
#include "services/Hooks.h"

#include <utility>

AndroidControl::AndroidControl() : m_bridge(MakePlatformBridge()) {}

void AndroidControl::Init() {
    m_IsInit = true;
}

void AndroidControl::CallAndroidFunc(std::string_view funcName, std::string_view para,
                                     Callback complete, Callback close, Callback error) {
    // The slots are filled before Send because off the device the success answer can run inside
    // that call; filled afterwards, it would find the previous request's callback.
    AdCompleteCallback = std::move(complete);
    AdCloseCallback = std::move(close);
    AdErrorCallback = std::move(error);
    Send(funcName, Optional(para), [this] { CompleteCallback(); });
}

void AndroidControl::CallAndroidFunc(std::string_view funcName, std::string_view para,
                                     Callback complete, Callback error) {
    // Only the complete and error slots are replaced here; the close slot keeps what it held.
    AdCompleteCallback = std::move(complete);
    AdErrorCallback = std::move(error);
    Send(funcName, Optional(para), [this] { CompleteCallback(); });
}

void AndroidControl::CallAndroidFunc(std::string_view funcName, std::string_view para,
                                     Callback ready) {
    // Clearing the error slot keeps a failure of this request from running a handler left by an
    // earlier one. Send gets no off-device action here, so ready runs only through ReadyCallback.
    AdErrorCallback = nullptr;
    AdReadyCallback = std::move(ready);
    Send(funcName, Optional(para));
}

void AndroidControl::CallAndroidNoAdFunc(std::string_view funcName, std::string_view para,
                                         Callback noad) {
    // Ad removal has its own slot, so asking for it leaves the callbacks of a running ad in place.
    AdNoAdCallback = std::move(noad);
    Send(funcName, Optional(para), [this] { NoAdCallback(); });
}

void AndroidControl::CallAndroidBuyFunc(std::string_view funcName, std::string_view para,
                                        Callback noad) {
    AdBuySucCallback = std::move(noad);
    Send(funcName, Optional(para), [this] { BuySucCallback(); });
}

void AndroidControl::CallAndroidUseToolsFunc(std::string_view funcName, std::string_view para) {
    Send(funcName, Optional(para));
}

void AndroidControl::CallAndroidStartMissionFunc(std::string_view funcName, std::string_view para) {
    Send(funcName, Optional(para));
}

void AndroidControl::CallAndroidEndMissionFunc(std::string_view funcName, std::string_view para,
                                               bool isWin, std::string_view failPara) {
    // All three arguments go out even when a string is empty, unlike the calls that use Optional,
    // so their number and order stay fixed.
    Send(funcName, {std::string(para), isWin, std::string(failPara)});
}

void AndroidControl::CallAndroidSkipMarketFunc(std::string_view funcName) {
    Send(funcName, {});
}

void AndroidControl::PlayShock(std::int64_t val) {
    const std::function<bool()>& isOn = ServicesHooks::Installed().vibrationOn;
    // With no hook installed, vibration counts as switched off and nothing is sent.
    if (!isOn || !isOn()) return;
    Send("StartShock", {std::vector<std::int64_t>{0, val}, std::int32_t{-1}});
}

void AndroidControl::CompleteCallback() {
    platform::Log::Info("AndroidControl call succ");
    Run(AdCompleteCallback);
}

void AndroidControl::SkipCallback() {
    platform::Log::Info("AndroidControl call Fail");
    Run(AdSkipCallback);
}

void AndroidControl::ErrorCallback() {
    platform::Log::Info("AndroidControl call Fail");
    Run(AdErrorCallback);
}

void AndroidControl::CloseCallback() {
    Run(AdCloseCallback);
}

void AndroidControl::ReadyCallback() {
    Run(AdReadyCallback);
}

void AndroidControl::BuySucCallback() {
    Run(AdBuySucCallback);
}

void AndroidControl::NoAdCallback() {
    Run(AdNoAdCallback);
}

void AndroidControl::SetBridge(std::unique_ptr<PluginBridge> bridge) {
    m_bridge = std::move(bridge);
}

void AndroidControl::Send(std::string_view funcName, PluginArgs args, const Callback& offDevice) {
    // Without a bridge the request is dropped, and the off-device answer does not run either.
    if (m_bridge) m_bridge->Call(funcName, args, offDevice);
}

PluginArgs AndroidControl::Optional(std::string_view para) {
    // An empty parameter means no argument at all, not an empty string: "5" gives a list of one,
    // "" an empty list.
    if (para.empty()) return {};
    return {std::string(para)};
}

void AndroidControl::Run(const Callback& slot) {
    if (!slot) return;
    // Calls a copy because the callback may start a new request that assigns this same slot, and
    // replacing a std::function while it runs would destroy the captures it is still using.
    Callback call = slot;
    call();
}
