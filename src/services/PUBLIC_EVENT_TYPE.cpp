/*
 * Turns a bus event into its text key. The switch has no default, so a compiler that checks enum
 * switches can report an enumerator without a case.
 */
#include "services/PUBLIC_EVENT_TYPE.h"

std::string EventKey(PUBLIC_EVENT_TYPE type) {
    switch (type) {
        case PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK:
            return "COMMON_BUTTON_CLICK";
        case PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK:
            return "COMMON_CLOSEBUTTON_CLICK";
        case PUBLIC_EVENT_TYPE::COMMON_LIST_MOVE:
            return "COMMON_LIST_MOVE";
        case PUBLIC_EVENT_TYPE::COMMON_MENU_CHANGE:
            return "COMMON_MENU_CHANGE";
        case PUBLIC_EVENT_TYPE::COMMON_DIALOG_OPEN:
            return "COMMON_DIALOG_OPEN";
        case PUBLIC_EVENT_TYPE::COMMON_DIALOG_CLOSE:
            return "COMMON_DIALOG_CLOSE";
    }
    // Reached by a value outside the enumerators: 6 gives the key "6".
    return std::to_string(int(type));
}
