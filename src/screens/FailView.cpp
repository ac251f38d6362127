#include "screens/FailView.h"

#include "platform/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

void FailView::Register(platform::ComponentRegistry& registry) {
    registry.Add<FailView>("FailView");
}

void FailView::showView() {
    GetGameObject().SetActive(true);
}
