/*
 * Empties the tip list at start, then checks it every kPeriod seconds; while the list is empty the
 * text is left untouched.
 */
#include "screens/ShowTips.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Text.h"

void ShowTips::Register(platform::ComponentRegistry& registry) {
    registry.Add<ShowTips>("ShowTips", {platform::Field("m_showText", &ShowTips::m_showText)});
}

void ShowTips::Start() {
    m_showInfos.clear();
    InvokeRepeating("showTips", 0.0f, kPeriod, [this] {
        if (!m_showInfos.empty() && m_showText) m_showText->m_text = "tips";
    });
}
