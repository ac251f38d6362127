// Modal popups made from templates: each is added as the last child of the scene's "SecPage"
// layer (so it draws over the earlier ones) and its named buttons are wired to callbacks. The
// loading indicator lives under "SecPageCanvas". Any number may be open; each closes on its own.
#pragma once

#include "util/ControlsBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class GameObject;
}

class PopDialogControl : public Util::ControlsBase<PopDialogControl> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kPopupLayer = "SecPage";
    static constexpr const char* kLoadingLayer = "SecPageCanvas";
    static constexpr const char* kDialogueBox = "Prefab/Public/DialogueBox";
    static constexpr const char* kTipsDialog = "Prefab/Public/TipsDialog";
    static constexpr const char* kLoading = "Prefab/Load/loading";
    static constexpr const char* kLoadingName = "loading";  // the indicator template's root

    // The new popup, owned by the scene; null for an empty path, a missing template or a scene
    // without "SecPage".
    platform::GameObject* popSecPageDialog(std::string_view path);
    // The same; every "button" inside runs func.
    platform::GameObject* popSecPageDialog(std::string_view path, Callback func);
    // The same; only when funca is given: every "tip" shows data, every "button" runs func (if
    // given), every "button1" and "close" run funca. Without funca nothing is wired.
    platform::GameObject* popSecPageDialog(std::string_view path, const std::string& data,
                                           Callback func, Callback funca);
    platform::GameObject* popDialogueBox();
    // A tips popup showing data; only when func is given: "sure" runs func and, when closeFunc is
    // given, "close" runs closeFunc. Unlike the others it leaves an inactive "SecPage" inactive.
    platform::GameObject* popTipsDialog(const std::string& data, Callback func, Callback closeFunc);

    // Adds the indicator under "SecPageCanvas"; nothing without one.
    void OpenLoading();
    // Removes the first indicator under "SecPageCanvas".
    void CloseLoading();

    // The third '-'-separated field of data; empty when there are fewer than three.
    static std::string getNumText(std::string_view data);
    // Logs the popup's name.
    static void popDialogLogic(const platform::GameObject& go);

private:
    friend class Util::ControlsBase<PopDialogControl>;
    PopDialogControl() = default;
};
