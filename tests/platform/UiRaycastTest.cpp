#include "UiTestScene.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/UiDrawList.h"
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

TEST(UiRaycast, AMaskClipsWhatLiesUnderItToWhereTheMasksOverlap) {
    UiScene ui;
    // A 200 x 100 pager; a card under it runs 100 past its right edge; a mask inside it, moved
    // left, reaches past the pager's left edge and stops short of its right one.
    GameObject& pager = ui.Widget("pager", {0, 0}, {200, 100});
    pager.GetComponent<Image>()->m_raycastTarget = false;
    GameObject& card = ui.Widget("card", {100, 0}, {200, 100}, &pager);
    GameObject& inner = ui.scene.CreateObject({.name = "inner", .parent = &pager.GetTransform()});
    inner.GetTransform().SetLocalPosition({-20, 0, 0});
    inner.AddComponent<UiRect>().m_size = {200, 100};
    GameObject& narrow = ui.Widget("narrow", {0, 0}, {300, 100}, &inner);
    struct Case {
        glm::vec2 at;
        bool card, narrow;
    };
    // Without masks: the card covers x 0 .. 200, narrow -170 .. 130; with them, the card
    // 0 .. 100 and narrow -100 .. 80.
    const Case unmasked[] = {{{120, 0}, true, true}, {{-150, 0}, false, true}};
    const Case masked[] = {{{79, 0}, true, true},     {{81, 0}, true, false},
                           {{101, 0}, false, false},  {{-99, 0}, false, true},
                           {{-101, 0}, false, false}, {{79, 51}, false, false}};
    auto hits = [&](glm::vec2 at) {
        auto items = platform::CollectUiDrawList(ui.scene);
        return platform::RaycastTop(items, {720, 1280}, ui.Screen(at));
    };
    auto check = [&](const Case& c) {
        card.SetActive(true);
        narrow.SetActive(false);
        EXPECT_EQ(hits(c.at) == &card, c.card) << "card at " << c.at.x << ", " << c.at.y;
        card.SetActive(false);
        narrow.SetActive(true);
        EXPECT_EQ(hits(c.at) == &narrow, c.narrow) << "narrow at " << c.at.x << ", " << c.at.y;
    };
    for (const Case& c : unmasked)
        check(c);
    // The widget's own mask, reaching past both, takes nothing away.
    for (GameObject* masked : {&pager, &inner, &narrow})
        masked->AddComponent<RectMask>();
    for (const Case& c : masked)
        check(c);
    // A mask switched off clips nothing.
    for (GameObject* masked : {&pager, &inner, &narrow})
        masked->GetComponent<RectMask>()->SetEnabled(false);
    for (const Case& c : unmasked)
        check(c);
    pager.GetComponent<RectMask>()->SetEnabled(true);
    // What is drawn carries the same clip: the card's is the pager's rect.
    card.SetActive(true);
    for (const auto& item : platform::CollectUiDrawList(ui.scene)) {
        if (&item.graphic->GetGameObject() != &card) continue;
        EXPECT_EQ(item.clip.low, glm::vec2(-100, -50));
        EXPECT_EQ(item.clip.high, glm::vec2(100, 50));
    }
}
