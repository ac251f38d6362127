/*
 * Passes the registry to the Register function of one screen component after another. Those
 * functions add the type name and the fields that files may set; ShopView, SkipView and SysView
 * also add methods to UiMethods so that they can be found by name. A new screen component needs
 * its own call here to be registered along with the rest.
 */
#include "screens/ScreenComponents.h"

#include "screens/FailView.h"
#include "screens/HelpView.h"
#include "screens/MainMenuView.h"
#include "screens/PublicView.h"
#include "screens/RewardDialogView.h"
#include "screens/ScrollViewListener.h"
#include "screens/SecPageClose.h"
#include "screens/SecPageMaskPop.h"
#include "screens/SecPagePop.h"
#include "screens/ShopView.h"
#include "screens/ShowTips.h"
#include "screens/SkipView.h"
#include "screens/SysView.h"
#include "screens/TipsDialogView.h"
#include "screens/TrdPageClose.h"
#include "screens/WinView.h"

void RegisterScreenComponents(platform::ComponentRegistry& registry) {
    MainMenuView::Register(registry);
    WinView::Register(registry);
    FailView::Register(registry);
    SecPagePop::Register(registry);
    SecPageMaskPop::Register(registry);
    SecPageClose::Register(registry);
    TrdPageClose::Register(registry);
    TipsDialogView::Register(registry);
    RewardDialogView::Register(registry);
    ShowTips::Register(registry);
    ScrollViewListener::Register(registry);
    ShopView::Register(registry);
    SkipView::Register(registry);
    PublicView::Register(registry);
    SysView::Register(registry);
    HelpView::Register(registry);
}
