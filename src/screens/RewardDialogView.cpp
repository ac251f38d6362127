/*
 * Registers the dialog by type name and binds its text to the "m_Content" key of scene files.
 */
#include "screens/RewardDialogView.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Text.h"

void RewardDialogView::Register(platform::ComponentRegistry& registry) {
    registry.Add<RewardDialogView>("RewardDialogView",
                                   {platform::Field("m_Content", &RewardDialogView::m_Content)});
}
