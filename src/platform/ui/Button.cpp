/*
 * Passes a click on to m_onClick only while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (m_interactable) m_onClick.Invoke();
}

}  // namespace platform
