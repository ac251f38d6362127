// Calls the Android plug-in's methods by name and keeps the callbacks its answers run. Requests
// store their callbacks first, on every platform; the plug-in's answers reach the slots through
// AndroidHelper. Main thread only.
#pragma once

#include "services/PluginBridge.h"
#include "util/ControlsBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class AndroidControl : public Util::ControlsBase<AndroidControl> {
public:
    // An answer's callback; an empty one is skipped.
    using Callback = std::function<void()>;

    void Init();

    // A string argument is passed only when it is non-empty; an empty one calls the method with
    // no arguments. Off the device, the overloads with a complete callback log
    // "AndroidControl call succ" and run it at once.
    void CallAndroidFunc(std::string_view funcName, std::string_view para, Callback complete,
                         Callback close, Callback error);
    void CallAndroidFunc(std::string_view funcName, std::string_view para, Callback complete,
                         Callback error);
    // Empties the error slot. Off the device nothing is ready, so ready never runs.
    void CallAndroidFunc(std::string_view funcName, std::string_view para, Callback ready);
    // Off the device noad runs at once.
    void CallAndroidNoAdFunc(std::string_view funcName, std::string_view para, Callback noad);
    // Off the device noad (the purchase callback) runs at once.
    void CallAndroidBuyFunc(std::string_view funcName, std::string_view para, Callback noad);
    // "UseTools" with a usage event, "SetUserLv" with the level in decimal.
    void CallAndroidUseToolsFunc(std::string_view funcName, std::string_view para);
    void CallAndroidStartMissionFunc(std::string_view funcName, std::string_view para);
    // Always three arguments (String, boolean, String), empty strings included.
    void CallAndroidEndMissionFunc(std::string_view funcName, std::string_view para, bool isWin,
                                   std::string_view failPara);
    void CallAndroidSkipMarketFunc(std::string_view funcName);

    // Vibrates for val milliseconds ("StartShock" {0, val}, -1) when the player's vibration
    // setting (ServicesHooks::vibrationOn) is on; nothing off the device.
    void PlayShock(std::int64_t val);

    // The answers: each runs its slot if it is set; a slot keeps its callback afterwards.
    void CompleteCallback();  // logs "AndroidControl call succ" first
    void SkipCallback();      // logs "AndroidControl call Fail" first
    void ErrorCallback();     // logs "AndroidControl call Fail" first
    void CloseCallback();
    void ReadyCallback();
    void BuySucCallback();
    void NoAdCallback();

    // Replaces the way to the plug-in (tests); the control owns the bridge.
    void SetBridge(std::unique_ptr<PluginBridge> bridge);

    bool m_IsInit = false;
    Callback AdBuySucCallback;
    Callback AdNoAdCallback;
    Callback AdCompleteCallback;
    Callback AdSkipCallback;  // no request sets it
    Callback AdCloseCallback;
    Callback AdErrorCallback;
    Callback AdReadyCallback;

private:
    friend class Util::ControlsBase<AndroidControl>;
    AndroidControl();

    void Send(std::string_view funcName, PluginArgs args, const Callback& offDevice = {});
    // No arguments for an empty para, else the one string.
    static PluginArgs Optional(std::string_view para);
    // Runs a copy, so a callback that sets its own slot again does not destroy itself.
    static void Run(const Callback& slot);

    std::unique_ptr<PluginBridge> m_bridge;
};
