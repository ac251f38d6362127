// How the message layer shows a tips popup without knowing the screens: through the popup they
// install in Hooks::tipsPopup at start-up. Until then a tip is only logged.
#pragma once

#include "net/Hooks.h"

#include <string_view>

namespace Net {

void ShowTipsPopup(std::string_view text, PopupCallback sure, PopupCallback close);

}  // namespace Net
