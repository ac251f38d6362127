// Press feedback of buttons through real pointer events: the mirrored shrink, the bus events,
// the long-press note, the click sound fitted to every button, and long press against click.
#include "effects/ButtonFeedback.h"
#include "effects/LongPressOrClickEventTrigger.h"
#include "platform/Log.h"
#include "platform/UiTestScene.h"
#include "platform/run/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "services/EventsMgr.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using namespace uitest;

// Drives the button components with pointer events in a small scene and checks scales, bus events,
// log notes, added sounds and click counts. The Buttons fixture attaches two handlers to the
// EventsMgr bus; both append to g_raised, which is global because the handlers are free functions,
// and the constructor clears it so no test sees another's events. Timed tests press, let frames
// pass while the pointer stays down, then release. The last test needs no scene and calls Mirrored
// directly.
std::vector<std::string> g_raised;

// The event must carry exactly a Ref<GameObject>, as any_cast throws on another type. An empty Ref
// is noted as "?".
void NoteClick(const std::any& data) {
    auto object = std::any_cast<Ref<GameObject>>(data);
    g_raised.push_back("click " + (object ? object->Name() : std::string("?")));
}

void NoteClose(const std::any& data) {
    auto object = std::any_cast<Ref<GameObject>>(data);
    g_raised.push_back("close " + (object ? object->Name() : std::string("?")));
}

class Buttons : public ::testing::Test {
protected:
    Buttons() {
        g_raised.clear();
        // Members are built before this body runs, so the handlers go on the bus after runtime has
        // reset it.
        EventsMgr::Instance().AttachEvent("COMMON_BUTTON_CLICK", NoteClick);
        EventsMgr::Instance().AttachEvent("COMMON_CLOSEBUTTON_CLICK", NoteClose);
    }
    // Leaves the pointer down; the caller releases it. The press itself counts as the first 0.02
    // s, and the small slack keeps float rounding from adding a frame: 0.16 s runs seven frames
    // after the press.
    void Hold(glm::vec2 at, float seconds) {
        ui.Down(at);
        for (float held = 0.02f; held < seconds - 1e-4f; held += 0.02f)
            ui.Frame({});
    }
    testing_support::FreshRuntime runtime;  // first: the handlers go with the bus it resets
    UiScene ui;
};

TEST_F(Buttons, PressShrinksKeepingTheMirroringAndReleaseRestoresIt) {
    struct Case {
        glm::vec3 rest, held, released;
    };
    // x and y keep their signs but not their size: a rest of {2, 3, -1} is held at 0.92 and
    // released to 1, not to its old scale. z always comes out positive.
    const Case cases[] = {
        {{1, 1, 1}, {0.92f, 0.92f, 0.92f}, {1, 1, 1}},
        {{-1, 1, 1}, {-0.92f, 0.92f, 0.92f}, {-1, 1, 1}},
        {{1, -1, 1}, {0.92f, -0.92f, 0.92f}, {1, -1, 1}},
        {{-1, -1, 1}, {-0.92f, -0.92f, 0.92f}, {-1, -1, 1}},
        {{2, 3, -1}, {0.92f, 0.92f, 0.92f}, {1, 1, 1}},
    };
    // Earlier buttons stay in the scene, so each 100-wide button gets its own place, 150 further
    // on.
    float x = -300;
    for (const Case& c : cases) {
        GameObject& button = ui.Widget("button", {x, 0}, {100, 100});
        button.AddComponent<OnButtonPressed>();
        button.GetTransform().SetLocalScale(c.rest);
        ui.Down({x, 0});
        EXPECT_EQ(button.GetTransform().LocalScale(), c.held) << c.rest.x << ", " << c.rest.y;
        ui.Up({x, 0});
        EXPECT_EQ(button.GetTransform().LocalScale(), c.released) << c.rest.x << ", " << c.rest.y;
        x += 150;
    }
    EXPECT_EQ(g_raised.size(), 5u);
}

TEST_F(Buttons, PressRaisesTheCloseEventForCloseButtonsOnly) {
    // The two widgets differ only in name and place, and carry the same component.
    ui.Widget("close", {-200, 0}, {100, 100}).AddComponent<OnButtonPressed>();
    ui.Widget("start", {200, 0}, {100, 100}).AddComponent<OnButtonPressed>();
    ui.Tap({-200, 0});
    ui.Tap({200, 0});
    // Comparing the whole list also shows that the close button raises no ordinary click event.
    EXPECT_EQ(g_raised, (std::vector<std::string>{"close close", "click start"}));
}

TEST_F(Buttons, AHeldPressNotesALongPressOncePastTheDelayAReleasedOneNever) {
    struct Case {
        float held;
        int notes;
    };
    using Fit = void (*)(GameObject&);
    const Fit fits[] = {[](GameObject& b) { b.AddComponent<OnButtonPressed>(); },
                        [](GameObject& b) { b.AddComponent<OnButtonAudio>(); }};
    for (Fit fit : fits) {
        // The default delay is 0.2 s, so 0.16 falls short and 0.26 passes it; a full second shows
        // that holding on adds no second note.
        for (Case c : {Case{0.16f, 0}, {0.26f, 1}, {1.0f, 1}}) {
            platform::LogCapture log;
            GameObject& button = ui.Widget("button", {0, 0}, {100, 100});
            fit(button);
            Hold({0, 0}, c.held);
            ui.Up({0, 0});
            // A timer still running after the release would pass the delay and log within these
            // frames.
            for (int frame = 0; frame < 25; ++frame)  // half a second after the release
                ui.Frame({});
            auto infos = log.Texts(platform::LogLevel::Info);
            EXPECT_EQ(std::count(infos.begin(), infos.end(), "长按"), c.notes)
                << c.held << " s, component " << (fit == fits[0] ? "pressed" : "audio");
            // The next case puts its button on the same spot, so this one has to be gone first.
            platform::Destroy(button);
            ui.Frame({});
        }
    }
}

TEST_F(Buttons, TheSoundComponentNotesALongPressToo) {
    platform::LogCapture log;
    ui.Widget("button", {0, 0}, {100, 100}).AddComponent<OnButtonAudio>().delay = 0.5f;
    // 0.4 s is past the default delay but short of the 0.5 set here, so an empty log shows the set
    // value is used.
    Hold({0, 0}, 0.4f);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Info).empty());
    Hold({0, 0}, 1.0f);
    auto infos = log.Texts(platform::LogLevel::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "长按"), 1);
}

TEST_F(Buttons, EveryButtonAndToggleBelowGetsOneClickSoundAlsoLater) {
    GameObject& screen = ui.Widget("screen", {0, 0}, {720, 1280});
    screen.AddComponent<AddBtnPressComponent>();
    GameObject& play = ui.Widget("play", {0, 0}, {100, 100}, &screen);
    play.AddComponent<Button>();
    GameObject& sound = ui.Widget("sound", {0, 200}, {100, 100}, &screen);
    sound.AddComponent<Toggle>();
    // This toggle already has its sound, so the count of 1 below shows that it is not given a
    // second.
    sound.AddComponent<OnButtonAudio>();
    GameObject& music = ui.Widget("music", {0, 300}, {100, 100}, &screen);
    music.AddComponent<Toggle>();
    GameObject& outside = ui.Widget("outside", {0, 400}, {100, 100});
    outside.AddComponent<Button>();
    ui.Frame({});
    // A second frame shows that a repeated pass adds nothing.
    ui.Frame({});
    EXPECT_EQ(play.GetComponents<OnButtonAudio>().size(), 1u);
    EXPECT_EQ(sound.GetComponents<OnButtonAudio>().size(), 1u);
    EXPECT_EQ(music.GetComponents<OnButtonAudio>().size(), 1u);
    EXPECT_EQ(outside.GetComponent<OnButtonAudio>(), nullptr);
    GameObject& later = ui.Widget("later", {0, -200}, {100, 100}, &screen);
    later.AddComponent<Button>();
    ui.Frame({});
    EXPECT_EQ(later.GetComponents<OnButtonAudio>().size(), 1u);

    // Nothing changed below: the frames after add nothing more.
    ui.Frame({});
    EXPECT_EQ(later.GetComponents<OnButtonAudio>().size(), 1u);
    // A button given to a widget already there, and one that was hidden and is shown.
    GameObject& label = ui.Widget("label", {0, -400}, {100, 100}, &screen);
    GameObject& hidden = ui.Widget("hidden", {0, -300}, {100, 100}, &screen);
    hidden.AddComponent<Button>();
    hidden.SetActive(false);
    ui.Frame({});
    // This adds a component, not a child, so a check that only watched for new children would miss
    // it.
    label.AddComponent<Button>();
    ui.Frame({});
    EXPECT_EQ(label.GetComponents<OnButtonAudio>().size(), 1u);
    // An inactive button is passed over, and gets its sound in the first frame after it is shown.
    EXPECT_EQ(hidden.GetComponent<OnButtonAudio>(), nullptr);
    hidden.SetActive(true);
    ui.Frame({});
    EXPECT_EQ(hidden.GetComponents<OnButtonAudio>().size(), 1u);
}

TEST_F(Buttons, LongPressFiresOnceAndSwallowsItsClickAQuickTapClicks) {
    GameObject& icon = ui.Widget("icon", {0, 0}, {100, 100});
    auto& trigger = icon.AddComponent<LongPressOrClickEventTrigger>();
    int longPresses = 0, clicks = 0;
    trigger.onLongPress.AddListener([&] { ++longPresses; });
    trigger.onClick.AddListener([&] { ++clicks; });
    // Just under the default threshold of 0.5 s.
    Hold({0, 0}, 0.46f);
    ui.Up({0, 0});
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(clicks, 1) << "below the threshold a press is a click";
    Hold({0, 0}, 1.2f);
    ui.Up({0, 0});
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 1) << "the long press's click is swallowed";
    // Only the long press's own click is swallowed; the next tap counts again.
    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(longPresses, 1);
}

}  // namespace

TEST(PressedButton, KeepsItsMirroringInEachQuarterAndOnTheAxes) {
    struct Case {
        glm::vec3 current, scaled;
    };
    // A zero takes the sign of the other axis: {0, -1} and {-1, 0} turn both negative, while {1,
    // 0} and {0, 0} stay positive. z is positive even when it starts at -1.
    for (Case c : {Case{{1, 1, 1}, {0.9f, 0.9f, 0.9f}}, Case{{-1, -1, 1}, {-0.9f, -0.9f, 0.9f}},
                   Case{{1, -1, 1}, {0.9f, -0.9f, 0.9f}}, Case{{-1, 1, 1}, {-0.9f, 0.9f, 0.9f}},
                   Case{{0, 0, 1}, {0.9f, 0.9f, 0.9f}}, Case{{0, -1, 1}, {-0.9f, -0.9f, 0.9f}},
                   Case{{-1, 0, 1}, {-0.9f, -0.9f, 0.9f}}, Case{{1, 0, 1}, {0.9f, 0.9f, 0.9f}},
                   Case{{0, 1, -1}, {0.9f, 0.9f, 0.9f}}}) {
        SCOPED_TRACE(testing::Message() << c.current.x << "," << c.current.y);
        EXPECT_EQ(OnButtonPressed::Mirrored(c.current, 0.9f), c.scaled);
    }
}
