/*
 * Checks canvas geometry, images, toggles, buttons and named method binding, mostly by tapping a
 * running scene and comparing what the widgets report. A tap is two frames, down then up; the
 * event system finds the widget under the point, and its handlers or listeners write to a log
 * whose exact order is asserted. Geometry tests choose points just inside and just outside a
 * widget, so a wrong scale or rotation changes the log. The template and binding tests instead
 * check which object a stored call reaches.
 */
#include "UiTestScene.h"

#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiMethods.h"
#include "platform/ui/detail/UiLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

using namespace uitest;
using testing::ElementsAre;

namespace {

// The panel's scale of 2 applies to the child's offset and size: its centre is 100 + 2 * 10 = 120
// across and 2 * 20 = 40 up, and it covers 110 to 130 by 30 to 50. So the tap at (129, 49) hits
// the child and the one at (131, 40) only the panel.
TEST(UiLayout, PositionsAreRelativeToTheParentsCentreThroughScaledParents) {
    UiScene ui({1080, 1920});  // 1.5 pixels per canvas unit
    GameObject& panel = ui.Pressable("panel", {100, 0}, {200, 200});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = ui.Pressable("child", {10, 20}, {10, 10}, &panel);

    glm::vec4 centre = LocalToCanvas(child.GetTransform()) * glm::vec4(0, 0, 0, 1);
    EXPECT_FLOAT_EQ(centre.x, 120);
    EXPECT_FLOAT_EQ(centre.y, 40);
    glm::vec2 screen = ui.canvas->CanvasToScreen({120, 40});
    EXPECT_FLOAT_EQ(screen.x, 540 + 180);
    EXPECT_FLOAT_EQ(screen.y, 960 + 60);

    // The child is 10 wide in the panel's units, 20 on the canvas.
    auto local = ScreenToLocal(child.GetTransform(), ui.canvas->CanvasToScreen({129, 40}));
    // The point lies 9 canvas units right of the child's centre, which the scale of 2 turns into
    // 4.5 local units. The result is tested before it is dereferenced because the conversion can
    // come back empty.
    ASSERT_TRUE(local);
    EXPECT_FLOAT_EQ(local->x, 4.5f);
    ui.Tap({129, 49});
    ui.Tap({131, 40});
    // Enter and exit go to the child and its parent, but down, up and click stop at the child,
    // which handles them itself. The log closes with an exit although no frame follows the last
    // up, so lifting the pointer also ends the hover.
    EXPECT_THAT(ui.log, ElementsAre("child enter", "panel enter", "child down", "child up",
                                    "child click", "child exit", "panel exit", "panel enter",
                                    "panel down", "panel up", "panel click", "panel exit"));
}

// Turned by 90 degrees, the 200 x 20 bar reaches 100 units up and down but only 10 to each side.
// The tap at (0, 90) therefore hits it and the one at (90, 0) misses, which leaves one click.
TEST(UiLayout, TurnedWidgetIsHitWhereItIsDrawn) {
    UiScene ui;
    GameObject& bar = ui.Pressable("bar", {0, 0}, {200, 20});
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ui.Tap({0, 90});  // along the turned bar
    ui.Tap({90, 0});  // where it lay before the turn
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "bar click"), 1);
}

TEST(UiImage, NativeSizeIsTheSpritesPixelSize) {
    UiScene ui;
    GameObject& icon = ui.scene.CreateObject({.name = "icon"});
    auto& image = icon.AddComponent<Image>();
    image.m_sprite = {"Texture/Ui/Game/boom_ball", 128, 96};
    image.SetNativeSize();
    ASSERT_NE(icon.GetComponent<UiRect>(), nullptr);
    EXPECT_EQ(icon.GetComponent<UiRect>()->m_size, glm::vec2(128, 96));

    // A sprite without a pixel size must not collapse the rectangle to nothing, so the earlier 128
    // x 96 stays.
    image.m_sprite = {"missing", 0, 0};
    image.SetNativeSize();
    EXPECT_EQ(icon.GetComponent<UiRect>()->m_size, glm::vec2(128, 96));
}

TEST(UiImage, FillAmountStaysWithinZeroAndOne) {
    Image image;
    for (auto [set, got] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}}) {
        image.SetFillAmount(set);
        EXPECT_EQ(image.GetFillAmount(), got);
    }
}

class UiToggle : public testing::Test {
protected:
    // The listener is added last, after the state and the group are set, so nothing that happens
    // during setup gets into `changes`.
    Toggle& Add(const std::string& name, float x, bool on, ToggleGroup* group = nullptr) {
        GameObject& object = ui.Widget(name, {x, 0}, {100, 100});
        auto& toggle = object.AddComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(group);
        toggle.m_onValueChanged.AddListener(
            [this, name](bool value) { changes.push_back(name + (value ? " on" : " off")); });
        return toggle;
    }
    UiScene ui;
    std::vector<std::string> changes;
};

TEST_F(UiToggle, ClickFlipsWhileInteractable) {
    Toggle& sound = Add("sound", 0, true);
    ui.Tap({0, 0});
    ui.Tap({0, 0});
    sound.m_interactable = false;
    ui.Tap({0, 0});
    // The silent setter turns the toggle off without a notification. Setting the same value again
    // through SetIsOn is no change, so it adds nothing to the list either.
    sound.SetIsOnWithoutNotify(false);
    sound.SetIsOn(false);
    EXPECT_THAT(changes, ElementsAre("sound off", "sound on"));
    EXPECT_FALSE(sound.IsOn());
}

TEST_F(UiToggle, GroupKeepsExactlyOneOn) {
    ToggleGroup& group = ui.scene.CreateObject({.name = "group"}).AddComponent<ToggleGroup>();
    Toggle& a = Add("a", -200, true, &group);
    Toggle& b = Add("b", 0, false, &group);
    Toggle& c = Add("c", 200, false, &group);

    ui.Tap({0, 0});   // b on, a off
    ui.Tap({0, 0});   // b is the one on: stays on
    c.SetIsOn(true);  // c on, b off
    // The toggle that loses its place reports before the one that takes it. The second tap on b
    // adds no entry, because the group refuses to let its last toggle go off.
    EXPECT_THAT(changes, ElementsAre("a off", "b on", "b off", "c on"));
    EXPECT_FALSE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(c.IsOn());

    group.m_allowSwitchOff = true;
    ui.Tap({200, 0});
    EXPECT_FALSE(c.IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

// A copy's bound calls and group reach the copy's own objects; run-time listeners stay behind.
TEST(UiTemplates, CopiesPointTheirWidgetsIntoTheCopy) {
    UiScene ui;
    GameObject& panel = ui.Widget("panel", {0, 0}, {400, 400});
    auto& label = ui.Widget("label", {0, 100}, {100, 50}, &panel).AddComponent<Text>();
    GameObject& buttonObject = ui.Widget("button", {0, 0}, {100, 100}, &panel);
    auto& button = buttonObject.AddComponent<Button>();
    // The call receives its target as a parameter instead of capturing `label`. That lets the same
    // function act on the copy's label once the target has been replaced.
    button.m_onClick.AddBoundCall(
        {&label, "count", [](Component& target) { static_cast<Text&>(target).m_text += "+"; }});
    int listenerCalls = 0;
    button.m_onClick.AddListener([&] { ++listenerCalls; });
    auto& group = panel.AddComponent<ToggleGroup>();
    auto& toggle = ui.Widget("toggle", {0, -100}, {50, 50}, &panel).AddComponent<Toggle>();
    toggle.SetGroup(&group);

    GameObject& copy = Instantiate(panel, &ui.canvas->GetTransform());
    // This puts the copy's button under the tap at the canvas centre. The original panel covers
    // the same place, so it is switched off to leave the copy as the one to hit.
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    panel.SetActive(false);
    ui.Tap({0, 0});

    auto* copyLabel = copy.GetTransform().Find("label")->GetGameObject().GetComponent<Text>();
    auto* copyToggle = copy.GetTransform().Find("toggle")->GetGameObject().GetComponent<Toggle>();
    EXPECT_EQ(copyLabel->m_text, "+");
    EXPECT_EQ(label.m_text, "");
    EXPECT_EQ(listenerCalls, 0);
    EXPECT_EQ(copyToggle->Group(), copy.GetComponent<ToggleGroup>());
}

// Shares the method name clickBack with Menu, so a lookup has to go by class name as well as
// method name.
class Shop : public Component {
public:
    void clickBack() { log.push_back("back"); }
    void selectInd(int ind) { log.push_back("select " + std::to_string(ind)); }
    std::vector<std::string> log;
};

class Menu : public Component {
public:
    void clickBack() {}
};

TEST(UiMethods, FilesBindRegisteredMethodsWithTheirArgument) {
    UiMethods::Add("Menu", "clickBack", &Menu::clickBack);
    UiMethods::Add("Shop", "clickBack", &Shop::clickBack);
    UiMethods::Add("Shop", "selectInd", &Shop::selectInd);
    UiScene ui;
    auto& shop = ui.scene.CreateObject({.name = "shop"}).AddComponent<Shop>();
    UiEvent<> click;
    for (auto [method, argument] :
         {std::pair<const char*, std::optional<int>>{"clickBack", {}}, {"selectInd", 2}}) {
        auto bound = UiMethods::Bind(shop, "Shop", method, argument);
        ASSERT_TRUE(bound.Ok()) << bound.Error();
        click.AddBoundCall(std::move(bound).Value());
    }
    click.Invoke();
    EXPECT_THAT(shop.log, ElementsAre("back", "select 2"));

    struct Refused {
        const char* method;
        std::optional<int> argument;
        const char* error;
    };
    for (const Refused& r : {Refused{"clickShot", {}, "Shop has no bindable method clickShot"},
                             Refused{"selectInd", {}, "Shop.selectInd needs an int argument"},
                             Refused{"clickBack", 1, "Shop.clickBack takes no argument"}}) {
        auto bound = UiMethods::Bind(shop, "Shop", r.method, r.argument);
        EXPECT_FALSE(bound.Ok());
        EXPECT_EQ(bound.Error(), r.error);
    }
    // The method is registered under Menu, so the lookup succeeds and the refusal comes from the
    // component's type: `shop` is a Shop.
    auto other = UiMethods::Bind(shop, "Menu", "clickBack", {});
    EXPECT_FALSE(other.Ok());
    EXPECT_EQ(other.Error(), "Menu.clickBack is bound to a component of another type");
}

}  // namespace
