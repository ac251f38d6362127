/*
 * Hands the text and both callbacks to the installed popup, or logs the text and drops the
 * callbacks uncalled.
 */
#include "net/transport/TipsPopup.h"

#include "platform/Log.h"

namespace Net {

void ShowTipsPopup(std::string_view text, PopupCallback sure, PopupCallback close) {
    if (const TipsPopup& popup = Hooks::Installed().tipsPopup)
        return popup(text, std::move(sure), std::move(close));
    platform::Log::Warning("tips popup: {}", text);
}

}  // namespace Net
