// What the message layer asks of the layers above it, in one place: the game's set-up installs
// each hook, Net::ResetRuntime empties them all. An empty hook means the layer above has not
// answered.
#pragma once

#include <functional>
#include <string_view>

namespace Net {

using PopupCallback = std::function<void()>;
// Shows text with confirm (sure) and close callbacks. Runs on the frame loop.
using TipsPopup =
    std::function<void(std::string_view text, PopupCallback sure, PopupCallback close)>;

struct Hooks {
    // The screens' tips popup; while empty a tip is only logged (ShowTipsPopup).
    TipsPopup tipsPopup;

    static Hooks& Installed();
};

}  // namespace Net
