// How the message layer shows a tips popup without knowing the screens: they install the real
// popup here at start-up. Until then a tip is only logged.
#pragma once

#include <functional>
#include <string_view>

namespace Net {

using PopupCallback = std::function<void()>;
// Shows text with confirm (sure) and close callbacks. Runs on the frame loop.
using TipsPopup =
    std::function<void(std::string_view text, PopupCallback sure, PopupCallback close)>;

// An empty popup puts the logging default back.
void SetTipsPopup(TipsPopup popup);
void ShowTipsPopup(std::string_view text, PopupCallback sure, PopupCallback close);

}  // namespace Net
