// The common UI events of the bus; each one's key is its name as text.
#pragma once

#include <string>

enum class PUBLIC_EVENT_TYPE {
    COMMON_BUTTON_CLICK = 0,
    COMMON_CLOSEBUTTON_CLICK = 1,
    COMMON_LIST_MOVE = 2,
    COMMON_MENU_CHANGE = 3,
    COMMON_DIALOG_OPEN = 4,
    COMMON_DIALOG_CLOSE = 5,
};

// The bus key of an event: "COMMON_BUTTON_CLICK" and so on.
std::string EventKey(PUBLIC_EVENT_TYPE type);
