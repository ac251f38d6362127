#include "net/transport/TipsPopup.h"

#include "platform/Log.h"

namespace Net {
namespace {

TipsPopup& Installed() {
    static TipsPopup popup;
    return popup;
}

}  // namespace

void SetTipsPopup(TipsPopup popup) {
    Installed() = std::move(popup);
}

void ShowTipsPopup(std::string_view text, PopupCallback sure, PopupCallback close) {
    if (const TipsPopup& popup = Installed()) return popup(text, std::move(sure), std::move(close));
    platform::Log::Warning("tips popup: {}", text);
}

}  // namespace Net
