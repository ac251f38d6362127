/*
 * Waits 2 s from Start, then asks SceneManager for the scene; the returned operation is dropped,
 * so nothing here follows the load's progress.
 */
#include "rules/LoadView.h"

#include "platform/resources/ComponentRegistry.h"
#include "rules/SceneManager.h"

void LoadView::Register(platform::ComponentRegistry& registry) {
    registry.Add<LoadView>("LoadView", {platform::Field("mSlider", &LoadView::mSlider)});
}

void LoadView::Start() {
    Invoke("loadGame", 2.0f, [this] { loadGame(); });
}

void LoadView::loadGame() {
    SceneManager::Instance().LoadSceneAsync("MainGame");
}
