/*
 * Feeds pointer input to a small UI scene and compares the events its widgets write into one
 * shared log. The first test finds out which widget a tap reaches; the others follow a press
 * through enter, down, move, drag, up, click and exit. Widget positions and taps are given in
 * canvas units from the centre of the screen, while drag distances are checked in screen pixels.
 * Many checks compare the complete log, so the order of events is part of what they hold fixed.
 */
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace uitest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lets the pointer through on the left half of the screen.
class LeftHole : public Component, public RaycastFilter {
public:
    // Screen pixels count from the left edge. On a screen 720 wide a tap at -100 from the centre
    // is at 260 and is refused, while one at 100 is at 460 and is kept.
    bool RaycastLocationValid(glm::vec2 screenPoint) const override { return screenPoint.x >= 360; }
};

// The click of a tap goes to the top-most widget that takes the pointer.
TEST(UiEventSystem, TapClicksTheTopMostWidget) {
    struct Case {
        const char* name;
        // Each case builds its own widgets in a new scene. The order of the calls matters, since
        // later siblings lie on top.
        std::function<void(UiScene&)> build;
        glm::vec2 tap;
        const char* clicked;  // null: nobody
    };
    const Case cases[] = {
        {"later sibling over earlier one",
         [](UiScene& ui) {
             // The back covers x from -50 to 50 and the front from -20 to 80. The tap at 10 hits
             // both, and the one at -40 in the next case hits only the back.
             ui.Pressable("back", {0, 0}, {100, 100});
             ui.Pressable("front", {30, 0}, {100, 100});
         },
         {10, 0},
         "front"},
        {"earlier sibling where the later one is not",
         [](UiScene& ui) {
             ui.Pressable("back", {0, 0}, {100, 100});
             ui.Pressable("front", {30, 0}, {100, 100});
         },
         {-40, 0},
         "back"},
        {"child over its parent, even over a later uncle's place",
         [](UiScene& ui) {
             GameObject& parent = ui.Pressable("parent", {0, 0}, {200, 200});
             ui.Pressable("child", {50, 0}, {40, 40}, &parent);
         },
         {50, 0},
         "child"},
        {"a later sibling covers the earlier sibling's child",
         [](UiScene& ui) {
             GameObject& parent = ui.Pressable("parent", {0, 0}, {200, 200});
             ui.Pressable("child", {50, 0}, {40, 40}, &parent);
             // The cover comes after the parent, so it lies over the parent's whole subtree,
             // however deep the child sits.
             ui.Pressable("cover", {0, 0}, {300, 300});
         },
         {50, 0},
         "cover"},
        {"inactive widget is ignored",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {100, 100});
             ui.Pressable("hidden", {0, 0}, {100, 100}).SetActive(false);
         },
         {0, 0},
         "under"},
        {"widget under an inactive parent is ignored",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {100, 100});
             GameObject& panel = ui.Widget("panel", {0, 0}, {10, 10});
             // The widget's own flag stays on; only the panel above it is switched off.
             ui.Pressable("inside", {0, 0}, {100, 100}, &panel);
             panel.SetActive(false);
         },
         {0, 0},
         "under"},
        {"raycastTarget off lets the pointer through",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {100, 100});
             // The image stays enabled and merely stops taking the pointer, unlike the case below,
             // which disables the whole component.
             ui.Pressable("glass", {0, 0}, {100, 100}).GetComponent<Image>()->m_raycastTarget =
                 false;
         },
         {0, 0},
         "under"},
        {"disabled image lets the pointer through",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {100, 100});
             ui.Pressable("off", {0, 0}, {100, 100}).GetComponent<Image>()->SetEnabled(false);
         },
         {0, 0},
         "under"},
        {"an image without a handler takes the pointer and the click goes up to its parent",
         [](UiScene& ui) {
             GameObject& button = ui.Pressable("button", {0, 0}, {200, 100});
             // The icon is hit first, as the top-most image. Having no click handler, it hands the
             // click up the parent chain.
             ui.Widget("icon", {0, 0}, {50, 50}, &button);
         },
         {0, 0},
         "button"},
        {"a plain image over a widget blocks it",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {100, 100});
             // The blocker is a sibling and not a child, so the search for a handler goes up past
             // it and never comes to the widget beneath.
             ui.Widget("blocker", {0, 0}, {100, 100});
         },
         {0, 0},
         nullptr},
        {"a canvas with a lower sorting order is beneath, though later in the scene",
         [](UiScene& ui) {
             GameObject& back = ui.scene.CreateObject({.name = "BackCanvas"});
             // Sorting order is compared before the order in the scene, so creating this canvas
             // later doesn't lift it.
             back.AddComponent<Canvas>().m_sortingOrder = -1;
             ui.Pressable("backdrop", {0, 0}, {100, 100}, &back);
             ui.Pressable("menu", {0, 0}, {100, 100});
         },
         {0, 0},
         "menu"},
        {"of canvases with the same sorting order the later one is on top",
         [](UiScene& ui) {
             ui.Pressable("first", {0, 0}, {100, 100});
             GameObject& later = ui.scene.CreateObject({.name = "LaterCanvas"});
             // The sorting order is left at its default, so only the later place in the scene
             // decides.
             later.AddComponent<Canvas>();
             ui.Pressable("second", {0, 0}, {100, 100}, &later);
         },
         {0, 0},
         "second"},
        {"the highest sorting order is on top wherever its canvas stands",
         [](UiScene& ui) {
             // The highest order stands in the middle of the creation order, so picking the first
             // or the last canvas would fail.
             for (auto [name, order] : {std::pair{"low", -2}, {"top", 5}, {"middle", 3}}) {
                 GameObject& holder = ui.scene.CreateObject({.name = name});
                 holder.AddComponent<Canvas>().m_sortingOrder = order;
                 ui.Pressable(name, {0, 0}, {100, 100}, &holder);
             }
         },
         {0, 0},
         "top"},
        {"a raycast filter lets the pointer through where it refuses",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {400, 100});
             // The filter sits on the overlay itself. Where it refuses, the search goes on to the
             // widget below.
             ui.Pressable("overlay", {0, 0}, {400, 100}).AddComponent<LeftHole>();
         },
         {-100, 0},
         "under"},
        {"a raycast filter keeps the pointer where it agrees",
         [](UiScene& ui) {
             ui.Pressable("under", {0, 0}, {400, 100});
             ui.Pressable("overlay", {0, 0}, {400, 100}).AddComponent<LeftHole>();
         },
         {100, 0},
         "overlay"},
        {"outside every widget",
         [](UiScene& ui) {
             ui.Pressable("button", {0, 0}, {100, 100});
         },
         {51, 0},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        c.build(ui);
        ui.Tap(c.tap);
        std::vector<std::string> clicks;
        // The widgets also log enter, down, up and exit, which this test leaves to the others.
        for (const std::string& line : ui.log)
            if (line.ends_with(" click")) clicks.push_back(line);
        if (c.clicked)
            EXPECT_THAT(clicks, ElementsAre(std::string(c.clicked) + " click"));
        else
            EXPECT_THAT(clicks, IsEmpty());
    }
}

TEST(UiEventSystem, TapSendsEnterDownUpClickExitInOrder) {
    UiScene ui;
    ui.Pressable("button", {0, 0}, {100, 100});
    ui.Down({0, 0});
    ui.Up({0, 0});
    // The exit comes last, because a lifted finger is over nothing any more.
    EXPECT_THAT(ui.log, ElementsAre("button enter", "button down", "button up", "button click",
                                    "button exit"));
}

TEST(UiEventSystem, ReleaseElsewhereIsNoClick) {
    UiScene ui;
    ui.Pressable("a", {-100, 0}, {100, 100});
    ui.Pressable("b", {100, 0}, {100, 100});
    ui.Down({-100, 0});
    ui.MoveTo({100, 0});
    ui.Up({100, 0});
    // The up goes to the widget that was pressed, though the pointer is now over the other one.
    // The click needs press and release on the same widget. The second widget was only entered, so
    // all it gets is an exit.
    EXPECT_THAT(ui.log, ElementsAre("a enter", "a down", "a exit", "b enter", "a up", "b exit"));
}

TEST(UiEventSystem, EnterAndExitFollowThePointerAcrossNestedWidgets) {
    UiScene ui;
    GameObject& panel = ui.Pressable("panel", {0, 0}, {400, 200});
    ui.Pressable("left", {-100, 0}, {100, 100}, &panel);
    ui.Pressable("right", {100, 0}, {100, 100}, &panel);
    ui.Pressable("outside", {0, 300}, {100, 100});
    ui.Down({0, 0});
    ui.MoveTo({-100, 0});                              // into a child: the panel stays entered
    ui.MoveTo({100, 0});                               // child to child
    ui.MoveTo({0, 0});                                 // back out to the panel
    ui.MoveTo({0, 300});                               // off the panel onto another widget
    // The first two entries are the panel's own enter and down.
    ui.log.erase(ui.log.begin(), ui.log.begin() + 2);  // the press itself
    EXPECT_THAT(ui.log, ElementsAre("left enter", "left exit", "right enter", "right exit",
                                    "panel exit", "outside enter"));
}

TEST(UiEventSystem, WidgetDeactivatedDuringThePressGetsNoUpOrClick) {
    UiScene ui;
    GameObject& button = ui.Pressable("button", {0, 0}, {100, 100});
    // As first sibling it lies beneath the button, so the press goes to the button.
    ui.Pressable("under", {0, 0}, {100, 100}).GetTransform().SetAsFirstSibling();
    ui.Down({0, 0});
    button.SetActive(false);
    ui.Up({0, 0});
    // With the button gone, the release finds the widget beneath, which is entered and left at
    // once. It was never pressed, so it gets no up or click either.
    EXPECT_THAT(ui.log, ElementsAre("button enter", "button down", "under enter", "under exit"));
}

// A button inside a scroll view: the scroll view takes the gesture once it moves past the
// threshold, and the button's click is off.
TEST(UiEventSystem, DragPastTheThresholdGoesToTheScrollViewAndCancelsTheClick) {
    struct Case {
        float move;  // screen pixels, sideways
        bool clicks;
        float contentX;  // canvas units; the screen is 1440 wide, 2 pixels per unit
    };
    // The values lie on both sides of the threshold: 9.9 pixels is still a tap and 10 is a drag.
    // Divided by 2 pixels per unit, 10 moves the content by 5 units and -60 by -30.
    const Case cases[] = {{0, true, 0}, {9.9f, true, 0}, {10, false, 5}, {-60, false, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        UiScene ui({1440, 2560});
        GameObject& viewport = ui.Widget("viewport", {0, 0}, {600, 300});
        // This writes the drag events into the log, while the ScrollContent added below does the
        // scrolling.
        viewport.AddComponent<Drags>(ui.log);
        GameObject& content = ui.Widget("content", {0, 0}, {1200, 300}, &viewport);
        ui.Pressable("button", {0, 0}, {100, 100}, &content);
        auto& scroll = viewport.AddComponent<ScrollContent>();
        scroll.m_content = &content.GetTransform();

        // The press is turned into screen pixels first, so that the move can be added in pixels,
        // the unit of the threshold.
        glm::vec2 press = ui.Screen({0, 0});
        ui.Frame({{InputEvent::Kind::PointerDown, press}});
        ui.Frame({{InputEvent::Kind::PointerMove, press + glm::vec2(c.move, 0)}});
        ui.Frame({{InputEvent::Kind::PointerUp, press + glm::vec2(c.move, 0)}});

        bool clicked = std::find(ui.log.begin(), ui.log.end(), "button click") != ui.log.end();
        bool dragged = std::find(ui.log.begin(), ui.log.end(), "viewport end drag") != ui.log.end();
        EXPECT_EQ(clicked, c.clicks);
        EXPECT_EQ(dragged, !c.clicks);
        EXPECT_FLOAT_EQ(content.GetTransform().LocalPosition().x, c.contentX);
        // The pressed button gets its up exactly once in each case, including those where the drag
        // took its click away.
        EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "button up"), 1);
    }
}

// A touch area that follows drags itself still gets its click and decides by its own rule.
TEST(UiEventSystem, WidgetHandlingDragAndClickItselfGetsBoth) {
    UiScene ui;
    GameObject& area = ui.Pressable("area", {0, 0}, {720, 1280});
    area.AddComponent<Drags>(ui.log);
    ui.Down({0, 0});
    ui.MoveTo({15, 0});
    // The first move already gave both a begin and a drag, and the last one gives the second drag.
    ui.MoveTo({15, 0});  // no movement: no drag event
    ui.MoveTo({30, 0});
    ui.Up({30, 0});
    // On release the up and the click come before the end of the drag, so a click handler runs
    // while the drag is still open.
    EXPECT_THAT(ui.log,
                ElementsAre("area enter", "area down", "area begin drag", "area drag", "area drag",
                            "area up", "area click", "area end drag", "area exit"));
}

TEST(UiEventSystem, ButtonThatIsNotInteractableIgnoresClicksAndBlocksWhatIsBeneath) {
    UiScene ui;
    ui.Pressable("beneath", {0, 0}, {100, 100});
    GameObject& object = ui.Widget("button", {0, 0}, {100, 100});
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.m_onClick.AddListener([&] { ++clicks; });

    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The flag stops only the button's reaction. Its image still takes the pointer, so the tap
    // doesn't fall through.
    button.m_interactable = false;
    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The widget beneath logs every pointer event, so an empty log shows that neither tap reached
    // it.
    EXPECT_THAT(ui.log, IsEmpty());
}

}  // namespace
