/*
 * Asks whether a screen point lies over a widget that takes the pointer, for the whole scene and
 * for either of two canvases. The label is no raycast target and counts as empty space. The badge
 * belongs to the overlay, so there the scene says yes while the main canvas says no.
 */
#include "UiTestScene.h"

#include "platform/ui/UiRaycast.h"

#include <gtest/gtest.h>

using namespace uitest;

TEST(UiRaycast, AnswersWhetherAPointLiesOverAWidgetThatTakesThePointer) {
    UiScene ui;
    ui.Widget("button", {0, 0}, {200, 100});
    ui.Widget("label", {0, 300}, {200, 100}).GetComponent<Image>()->m_raycastTarget = false;
    GameObject& other = ui.scene.CreateObject({.name = "Overlay"});
    Canvas& overlay = other.AddComponent<Canvas>();
    ui.Widget("badge", {-300, -600}, {50, 50}, &other);
    struct Case {
        glm::vec2 at;  // canvas units
        bool overAny, overMain, overOverlay;
    };
    const Case cases[] = {
        {{0, 0}, true, true, false},       {{99, 49}, true, true, false},
        {{101, 0}, false, false, false},   {{0, 300}, false, false, false},
        {{-300, -600}, true, false, true},
    };
    for (const Case& c : cases) {
        // The button reaches 100 units sideways, so x 99 hits and 101 misses.
        glm::vec2 screen = ui.Screen(c.at);
        EXPECT_EQ(platform::IsOverUi(ui.scene, screen), c.overAny) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(platform::IsOverUi(*ui.canvas, screen), c.overMain) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(platform::IsOverUi(overlay, screen), c.overOverlay) << c.at.x << ", " << c.at.y;
    }
}
