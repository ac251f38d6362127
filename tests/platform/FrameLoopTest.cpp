/*
 * Drives whole frames with chosen deltas and checks the order of the phases, the number of fixed
 * steps, the hooks components receive, the clocks and the way scripted input arrives. The fixture
 * replaces physics, triggers, tweens and rendering with functions that write to the same journal
 * as the Recorder component, so one list shows how loop and components interleave. Tests set up
 * objects, run frames and then compare the journal or counters kept in small components. Since the
 * deltas are given, the expected counts can be worked out by hand.
 */
#include "platform/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <algorithm>

using namespace platform;
using namespace platform::testing;
using ::testing::ElementsAre;

namespace {

class FrameOrder : public RuntimeTest {
protected:
    // The hooks are in place before a test body runs. They capture this, because the journal they
    // write to belongs to the fixture.
    FrameOrder() {
        FrameHooks& hooks = loop.Hooks();
        hooks.physicsStep = [this](float step) {
            journal.push_back(fmt::format("physics {}", step));
        };
        hooks.deliverTriggers = [this] { journal.push_back("triggers"); };
        // fmt prints the shortest form of a float, so a delta of 0.02f reads "tweens 0.02" and a
        // zero delta reads "tweens 0". The expected strings rely on that.
        hooks.tweens = [this](float delta) { journal.push_back(fmt::format("tweens {}", delta)); };
        hooks.render = [this] { journal.push_back("render"); };
    }
};

TEST_F(FrameOrder, PhasesRunInTheirOrder) {
    GameObject& object = Make("a");
    auto& recorder = object.AddComponent<Recorder>(&journal, "a");
    // A delay of 0 does not mean at once: the call is expected within the frame, after Update and
    // before coroutines resume.
    recorder.Invoke("call", 0.0f, [this] { journal.push_back("delayed call"); });
    // The lambda is kept in a named variable because a coroutine reaches the lambda's captures
    // through the lambda object. A temporary would be gone by the time the body resumes and uses
    // this.
    auto task = [this]() -> Task {
        co_await NextFrame{};
        journal.push_back("task");
    };
    recorder.StartCoroutine(task());
    // Empties the journal of what the setup wrote, so the expected list starts with the frame
    // itself.
    Take();
    // 0.02 s is exactly one fixed step, so FixedUpdate and physics appear once each.
    Frame(0.02f);
    EXPECT_THAT(Take(),
                ElementsAre("a.Start", "a.FixedUpdate", "physics 0.02", "triggers", "a.Update",
                            "delayed call", "task", "tweens 0.02", "a.LateUpdate", "render"));
}

TEST_F(FrameOrder, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        float delta;
        int frames;
        int steps;
    };
    // A fixed step is 0.02 s. Two frames of 0.05 s make 0.10 s: the first takes 2 steps and leaves
    // 0.01 s, the second takes 3. In the last row 1/3 s divided by 0.02 s is 16.7, so 16 steps
    // run.
    const Case cases[] = {
        {1.0f, 0.02f, 50, 50},  // one step per frame
        {1.0f, 0.01f, 10, 5},   // every other frame
        {1.0f, 0.05f, 2, 5},    // 2.5 steps a frame, the rest carried over
        {2.0f, 0.02f, 5, 10},   // time scale speeds the steps up
        {0.0f, 0.02f, 10, 0},   // and 0 stops them
        {1.0f, 10.0f, 1, 16},   // a stall counts as 1/3 s
    };
    for (const Case& test : cases) {
        // A new loop for each row, so that time left over from one row cannot add a step to the
        // next.
        FrameLoop fresh;
        int steps = 0;
        fresh.Hooks().physicsStep = [&](float) { ++steps; };
        // The scale is static and outlives the loop, so each row has to set its own.
        Time::SetTimeScale(test.scale);
        for (int i = 0; i < test.frames; ++i)
            fresh.Tick(test.delta);
        EXPECT_EQ(steps, test.steps) << "scale " << test.scale << " delta " << test.delta;
    }
}

// The scene stops calling a per-frame hook a component does not have; the ones it has go on
// every frame.
TEST_F(FrameOrder, AComponentWithOnlyOnePerFrameHookGetsItEveryFrame) {
    // Each of the three types overrides a single hook, so if leaving out the absent hooks also
    // dropped the present one, its count would fall short. Two of them share an object and the
    // third has one to itself.
    struct OnlyUpdate : Component {
        int calls = 0;
        void Update() override { ++calls; }
    };
    struct OnlyLateUpdate : Component {
        int calls = 0;
        void LateUpdate() override { ++calls; }
    };
    struct OnlyFixedUpdate : Component {
        int calls = 0;
        void FixedUpdate() override { ++calls; }
    };
    GameObject& object = Make("a");
    auto& update = object.AddComponent<OnlyUpdate>();
    auto& late = object.AddComponent<OnlyLateUpdate>();
    auto& fixed = Make("b").AddComponent<OnlyFixedUpdate>();
    for (int i = 0; i < 3; ++i)
        Frame(0.02f);
    EXPECT_EQ(update.calls, 3);
    EXPECT_EQ(late.calls, 3);
    EXPECT_EQ(fixed.calls, 3);
}

// Out of the per-frame passes, a component without per-frame hooks still gets the others, and
// goes when destroyed; the object's other components are updated on.
TEST_F(FrameOrder, AComponentWithoutPerFrameHooksKeepsItsOtherHooks) {
    struct Quiet : Component {
        explicit Quiet(Journal* into) : journal(into) {}
        Journal* journal;
        void OnEnable() override { journal->push_back("OnEnable"); }
        void OnDisable() override { journal->push_back("OnDisable"); }
        void OnDestroy() override { journal->push_back("OnDestroy"); }
    };
    // Kept apart from the fixture's journal, where the Recorder on the same object writes, so that
    // the list below holds Quiet's hooks alone.
    Journal quietHooks;
    GameObject& object = Make("a");
    auto& quiet = object.AddComponent<Quiet>(&quietHooks);
    object.AddComponent<Recorder>(&journal, "r");
    Frame(0.02f);
    Frame(0.02f);
    // Switching off and on again adds the second and third entries. Destroying the enabled
    // component later adds OnDisable and then OnDestroy.
    quiet.SetEnabled(false);
    quiet.SetEnabled(true);
    Frame(0.02f);
    Destroy(quiet);
    Frame(0.02f);
    EXPECT_THAT(quietHooks,
                ElementsAre("OnEnable", "OnDisable", "OnEnable", "OnDisable", "OnDestroy"));
    EXPECT_EQ(object.GetComponent<Quiet>(), nullptr);
    // Four frames ran in all, the last of them after Quiet was destroyed, and the Recorder must
    // have been updated in each.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 4);
}

// A copy made after the original's first frames carries what the original found out about its
// hooks: the copy's per-frame hooks still run every frame, its other hooks still come.
TEST_F(FrameOrder, ACopyOfARunningObjectKeepsItsHooks) {
    struct OnlyUpdate : Component {
        int calls = 0;
        void Update() override { ++calls; }
    };
    struct Quiet : Component {
        explicit Quiet(Journal* into) : journal(into) {}
        Journal* journal;
        void OnEnable() override { journal->push_back("OnEnable"); }
        void OnDisable() override { journal->push_back("OnDisable"); }
        void OnDestroy() override { journal->push_back("OnDestroy"); }
    };
    Journal quietHooks;
    GameObject& original = Make("a");
    original.AddComponent<OnlyUpdate>();
    original.AddComponent<Quiet>(&quietHooks);
    Frame(0.02f);
    Frame(0.02f);
    GameObject& copy = Instantiate(original);
    // With the original gone, the copy has to run on its own.
    Destroy(original);
    OnlyUpdate& updated = *copy.GetComponent<OnlyUpdate>();
    // The counter came over with the copied fields, so it starts again from 0 to count only the
    // copy's updates.
    updated.calls = 0;
    for (int i = 0; i < 3; ++i)
        Frame(0.02f);
    EXPECT_EQ(updated.calls, 3);
    // The copied component writes to the same journal as the original did. Clearing it drops the
    // entries of both up to here and leaves only those from destroying the copy.
    quietHooks.clear();
    Destroy(copy);
    Frame(0.02f);
    EXPECT_THAT(quietHooks, ElementsAre("OnDisable", "OnDestroy"));
}

TEST_F(FrameOrder, TimeScaleZeroUpdatesWithZeroDelta) {
    struct Probe : Component {
        std::vector<float> deltas;
        void Update() override { deltas.push_back(Time::DeltaTime()); }
    };
    auto& probe = Make("p").AddComponent<Probe>();
    Frame(0.02f);
    Time::SetTimeScale(0.0f);
    Frame(0.02f);
    // Update still runs at scale 0, with a delta of 0. Unscaled and real time go on, so two frames
    // make 0.04 s, while scaled time stays at the 0.02 s of the first frame.
    EXPECT_EQ(probe.deltas, (std::vector<float>{0.02f, 0.0f}));
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(Time::FrameCount(), 2u);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.04, 1e-6);
    EXPECT_NEAR(Time::ScaledTime(), 0.02, 1e-6);
    EXPECT_THAT(Take(), ::testing::Contains("tweens 0"));
}

TEST_F(FrameOrder, ScriptedInputReachesTheFrame) {
    struct Tapper : Component {
        int downs = 0;
        glm::vec2 at{0.0f};
        void Update() override {
            if (Input::PointerDown()) {
                ++downs;
                at = Input::PointerPosition();
            }
        }
    };
    auto& tapper = Make("t").AddComponent<Tapper>();
    input.PushIdleFrames(2);
    input.PushTap({100, 200});
    // Five frames cover the two idle ones and the tap with room to spare. A press reported for
    // longer than its first frame would raise the count above 1.
    Frames(5);
    EXPECT_EQ(tapper.downs, 1);
    EXPECT_EQ(tapper.at, glm::vec2(100, 200));
}

}  // namespace
