// UI widgets built from template files: their fields, sprites and bound methods.
#include "UiTestScene.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiMethods.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>

using namespace uitest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// One method takes nothing and the other an int, so the tests cover both forms a bound click can
// have.
class Counter : public Component {
public:
    void clickAdd() { ++m_count; }
    void addMany(int n) { m_count += n; }
    int m_count = 0;
};

// Stands in for a screen whose touch area is wired in the scene.
class Touches : public Component {
public:
    // Each handler logs its own word, which lets a test check the order of the calls as well as
    // their number.
    void onTouchEnter() { m_log.push_back("enter"); }
    void onTouchMove() { m_log.push_back("move"); }
    void onTouchClick() { m_log.push_back("click"); }
    void onTouchExit() { m_log.push_back("exit"); }
    std::vector<std::string> m_log;
};

// Each test gets a fresh fixture: the constructor registers the components and their bindable
// methods, points the resources at a temporary folder and puts one texture there. Tests then write
// a template with Load and either instantiate it or look at its error.
class UiFilesTest : public testing::Test {
protected:
    UiFilesTest() {
        RegisterUiComponents(ComponentRegistry::Global());
        ComponentRegistry::Global().Add<Counter>("Counter");
        // A template names a method by component name and method name, so the first argument must
        // match the name the component is registered under.
        UiMethods::Add("Counter", "clickAdd", &Counter::clickAdd);
        UiMethods::Add("Counter", "addMany", &Counter::addMany);
        ComponentRegistry::Global().Add<Touches>("Touches");
        // The spelled-out std::pair fixes the element type for the whole list, and the bare braces
        // after it convert to that type, so every handler here needs the same signature.
        for (auto [name, method] : {std::pair{"onTouchEnter", &Touches::onTouchEnter},
                                    {"onTouchMove", &Touches::onTouchMove},
                                    {"onTouchClick", &Touches::onTouchClick},
                                    {"onTouchExit", &Touches::onTouchExit}})
            UiMethods::Add("Touches", name, method);
        SetResourceRoot(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Texture/Ui");
        // White, opaque pixels with four bytes each. Width and height differ, so a test that reads
        // the sprite's size would notice them swapped.
        std::vector<std::uint8_t> pixels(64 * 32 * 4, 255);
        stbi_write_png((folder.Path() / "Texture/Ui/ring.png").c_str(), 64, 32, 4, pixels.data(),
                       64 * 4);
    }

    // Writes the text as the one template file and loads it. Every call uses the same path, so the
    // resources are cleared first; otherwise a test that loads several texts could get an earlier
    // result back.
    Resources::Entry Load(const std::string& text) {
        std::filesystem::create_directories(folder.Path() / "Prefab/Ui");
        folder.Write("Prefab/Ui/Panel.prefab", text);
        Resources::Clear();
        return Resources::TryLoad("Prefab/Ui/Panel", ResourceKind::Template);
    }

    // Declared before the folder, so the runtime is set up first and torn down last.
    testing_support::FreshRuntime runtime;
    testing_support::TempFolder folder;
};

// The refs name the template's root, which holds both the Counter and the ToggleGroup. "Add" has
// no transform of its own and so sits at the panel's origin, where the test taps, while "Ring" is
// 200 above it and takes no pointer.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [{"type": "Counter"}, {"type": "ToggleGroup", "allowSwitchOff": true}],
  "children": [
    {"name": "Ring", "transform": {"position": [0, 200, 0]}, "components": [
      {"type": "UiRect"},
      {"type": "Image", "sprite": "Texture/Ui/ring", "imageType": 1, "fillAmount": 0.25,
       "color": [1, 0, 0], "raycastTarget": false}]},
    {"name": "Label", "components": [
      {"type": "UiRect", "size": [300, 60]},
      {"type": "Text", "text": "Highest Score: 0", "fontSize": 40, "alignment": 3, "wrap": false}]},
    {"name": "Add", "components": [
      {"type": "UiRect", "size": [100, 100]}, {"type": "Image", "imageType": 2, "border": 24},
      {"type": "Button", "onClick": [
        {"ref": "Panel", "component": "Counter", "method": "clickAdd"},
        {"ref": "Panel", "component": "Counter", "method": "addMany", "argument": 10}]}]},
    {"name": "Sound", "components": [
      {"type": "Toggle", "isOn": false, "group": {"ref": "Panel", "component": "ToggleGroup"}}]}
  ]
})";

TEST_F(UiFilesTest, TemplateSetsWidgetFieldsAndBindsClicks) {
    auto loaded = Load(kPanel);
    ASSERT_TRUE(loaded.asset) << loaded.error;
    UiScene ui;
    GameObject& panel = Instantiate(std::static_pointer_cast<Prefab>(loaded.asset)->Root(),
                                    &ui.canvas->GetTransform());

    auto* ring = panel.GetTransform().Find("Ring")->GetGameObject().GetComponent<Image>();
    // The template gives only the path; 64 and 32 come from the PNG the fixture wrote.
    EXPECT_EQ(ring->m_sprite, (Sprite{"Texture/Ui/ring", 64, 32}));
    EXPECT_EQ(ring->m_type, ImageType::Filled);
    EXPECT_EQ(ring->GetFillAmount(), 0.25f);
    // The template lists three colour numbers, and alpha becomes 1.
    EXPECT_EQ(ring->m_color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(ring->m_raycastTarget);
    // The template gives Ring's UiRect no size, so 64 by 32 can be checked as taken over from the
    // sprite.
    ring->SetNativeSize();
    EXPECT_EQ(ring->GetGameObject().GetComponent<UiRect>()->m_size, glm::vec2(64, 32));

    auto* label = panel.GetTransform().Find("Label")->GetGameObject().GetComponent<Text>();
    EXPECT_EQ(label->m_text, "Highest Score: 0");
    EXPECT_EQ(label->m_fontSize, 40);
    EXPECT_EQ(label->m_alignment, TextAlignment::MiddleLeft);
    EXPECT_FALSE(label->m_wrap);

    auto* sound = panel.GetTransform().Find("Sound")->GetGameObject().GetComponent<Toggle>();
    EXPECT_FALSE(sound->IsOn());
    // The ref must lead to the group on the instantiated panel, not to the one on the template it
    // was copied from.
    EXPECT_EQ(sound->Group(), panel.GetComponent<ToggleGroup>());

    auto* add = panel.GetTransform().Find("Add")->GetGameObject().GetComponent<Image>();
    EXPECT_EQ(add->m_type, ImageType::Sliced);
    EXPECT_EQ(add->m_border, 24.0f);

    // One tap at the canvas centre runs both entries of the button's list: clickAdd adds 1 and
    // addMany adds its argument 10, which makes 11.
    ui.Tap({0, 0});
    EXPECT_EQ(panel.GetComponent<Counter>()->m_count, 11);
}

TEST_F(UiFilesTest, EventTriggerWiresATouchAreaToAScreen) {
    // The touch area is an image with alpha 0, so the test also shows that a fully transparent
    // graphic still takes the pointer.
    auto loaded = Load(R"({
      "name": "Panel",
      "components": [{"type": "Touches"}],
      "children": [{"name": "TouchArea", "components": [
        {"type": "UiRect", "size": [720, 1280]}, {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "EventTrigger",
         "onPointerDown": [{"ref": "Panel", "component": "Touches", "method": "onTouchEnter"}],
         "onDrag": [{"ref": "Panel", "component": "Touches", "method": "onTouchMove"}],
         "onPointerClick": [{"ref": "Panel", "component": "Touches", "method": "onTouchClick"}],
         "onPointerUp": [{"ref": "Panel", "component": "Touches", "method": "onTouchExit"}]}]}]
    })");
    ASSERT_TRUE(loaded.asset) << loaded.error;
    UiScene ui;
    GameObject& panel = Instantiate(std::static_pointer_cast<Prefab>(loaded.asset)->Root(),
                                    &ui.canvas->GetTransform());
    // Each of the two moves gives one drag call. The release is reported before the click,
    // although the template lists onPointerClick ahead of onPointerUp, so the order comes from the
    // pointer events and not from the file.
    ui.Down({0, 0});
    ui.MoveTo({15, 0});
    ui.MoveTo({30, 0});
    ui.Up({30, 0});
    EXPECT_THAT(panel.GetComponent<Touches>()->m_log,
                ElementsAre("enter", "move", "move", "exit", "click"));
}

TEST_F(UiFilesTest, BadUiFieldsRefuseTheFile) {
    // The mention is only a part of the expected error, so the wording around it may change
    // freely.
    struct Case {
        const char* name;
        const char* components;
        const char* mention;
    };
    // Errors about a list entry count from 0, so "item 0" is the first onClick entry. addMany was
    // registered with an int parameter, which is why leaving out the argument is an error.
    const Case cases[] = {
        {"missing texture", R"([{"type": "Image", "sprite": "Texture/none"}])",
         R"(names no texture: "Texture/none")"},
        {"sprite not a path", R"([{"type": "Image", "sprite": 3}])",
         "expects a texture's resource path"},
        {"unknown method",
         R"([{"type": "Counter"}, {"type": "Button", "onClick": [
             {"ref": "Panel", "component": "Counter", "method": "clickShot"}]}])",
         "Counter has no bindable method clickShot"},
        {"missing argument",
         R"([{"type": "Counter"}, {"type": "Button", "onClick": [
             {"ref": "Panel", "component": "Counter", "method": "addMany"}]}])",
         "item 0 Counter.addMany needs an int argument"},
        {"method without a component",
         R"([{"type": "Counter"}, {"type": "Button", "onClick": [
             {"ref": "Panel", "method": "clickAdd"}]}])",
         "expects a list of"},
        {"onClick not a list", R"([{"type": "Button", "onClick": {}}])", "expects a list of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        // Each case supplies only the component list. The object around it is named "Panel", so
        // the refs in the cases point at the object itself.
        auto loaded = Load(std::string(R"({"name": "Panel", "components": )") + c.components + "}");
        // A bad field must give no asset at all, not a template with that field left out.
        EXPECT_FALSE(loaded.asset);
        EXPECT_THAT(loaded.error, HasSubstr(c.mention));
    }
}

}  // namespace
