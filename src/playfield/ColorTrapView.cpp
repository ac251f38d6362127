/*
 * Registers the component so that templates can set m_colorLv; it adds no behaviour.
 */
#include "playfield/ColorTrapView.h"

#include "platform/resources/ComponentRegistry.h"

void ColorTrapView::Register(platform::ComponentRegistry& registry) {
    registry.Add<ColorTrapView>("ColorTrapView",
                                {platform::Field("m_colorLv", &ColorTrapView::m_colorLv)});
}
