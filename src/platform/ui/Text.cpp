/*
 * Measures the text without wrapping for its width, and for its height with m_wrap at the rect's
 * width, or 0 without a UiRect.
 */
#include "platform/ui/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UiRect.h"

namespace platform {

float Text::PreferredWidth() const {
    return MeasureText(m_text, m_fontSize).x;
}

float Text::PreferredHeight() const {
    const UiRect* rect = GetGameObject().GetComponent<UiRect>();
    return MeasureText(m_text, m_fontSize, m_wrap, rect ? rect->m_size.x : 0.0f).y;
}

}  // namespace platform
