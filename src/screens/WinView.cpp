#include "screens/WinView.h"

#include "platform/resources/ComponentRegistry.h"

void WinView::Register(platform::ComponentRegistry& registry) {
    registry.Add<WinView>("WinView");
}
