/*
 * Runs components through whole frames and compares the exact order of their hook calls with a
 * fixed list. Recorder components write "name.Hook" entries into the shared journal, Frame()
 * advances the running scene, and Take() hands over what has been written since the previous
 * Take(), so each expectation covers just the steps between two calls. The cases follow a
 * component from creation through activation, enabling, copying and destruction to scene teardown,
 * and end with a hook that throws.
 */
#include "support/RuntimeFixture.h"

#include "platform/scene/Instantiate.h"

using namespace platform;
using namespace platform::testing;
using ::testing::ElementsAre;

namespace {

class Lifecycle : public RuntimeTest {};

TEST_F(Lifecycle, CreatedComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& object = Make("a");
    object.AddComponent<Recorder>(&journal, "a");
    // Both hooks have run by the time AddComponent returns, because the object is already active;
    // no frame is needed.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

// Added during Update: hooks at once, Start and first Update next frame.
class Spawner : public Component {
public:
    explicit Spawner(Journal* journal) : m_journal(journal) {}

protected:
    void Update() override {
        // Without this guard each later Update would add another Recorder, and the second frame
        // would show a further late.Awake.
        if (m_done) return;
        m_done = true;
        GetGameObject().AddComponent<Recorder>(m_journal, "late");
    }

private:
    Journal* m_journal;
    bool m_done = false;
};

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject& object = Make("a");
    object.AddComponent<Spawner>(&journal);
    Frame();
    // The frame that adds the component still has its LateUpdate phase to go, yet late.LateUpdate
    // is absent: a newcomer joins none of the phases left in that frame.
    EXPECT_THAT(Take(), ElementsAre("late.Awake", "late.OnEnable"));
    Frame();
    EXPECT_THAT(Take(),
                ElementsAre("late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenActivatedAndPairsEnableWithDisable) {
    GameObject& parent = Make("p", nullptr, false);
    // The child is active in itself but sits under an inactive parent, so its hooks wait for the
    // parent too.
    GameObject& child = Make("c", &parent);
    parent.AddComponent<Recorder>(&journal, "p");
    child.AddComponent<Recorder>(&journal, "c");
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    // Activation finishes one object, Awake then OnEnable, before it goes down to the child.
    EXPECT_THAT(Take(), ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
    parent.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable"));
    parent.SetActive(true);  // Awake never again
    EXPECT_THAT(Take(), ElementsAre("p.OnEnable", "c.OnEnable"));
    Frame();
    // Within a frame the order is by phase: every object finishes one phase before the first
    // object enters the next.
    EXPECT_THAT(Take(), ElementsAre("p.Start", "c.Start", "p.FixedUpdate", "c.FixedUpdate",
                                    "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButDoesNotRunUntilEnabled) {
    GameObject& object = Make("a", nullptr, false);
    auto& recorder = object.AddComponent<Recorder>(&journal, "a");
    // Disabling has to come before activation; on an active object AddComponent would already have
    // run OnEnable.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake"));
    Frame();
    EXPECT_TRUE(Take().empty());
    recorder.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable"));
    recorder.SetEnabled(false);
    // The second call changes nothing, so a single OnDisable is expected.
    recorder.SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
}

TEST_F(Lifecycle, InstantiatedCopyWakesOnlyOnceItIsComplete) {
    Scene library("Templates");  // not running: holds templates without hooks
    GameObject& root = library.CreateObject({.name = "T"});
    GameObject& child = library.CreateObject({.name = "C", .parent = &root.GetTransform()});
    root.AddComponent<Recorder>(&journal, "T");
    child.AddComponent<Recorder>(&journal, "C");
    EXPECT_TRUE(Take().empty());

    // Each hook sees the full copy: the child exists when the root wakes.
    GameObject& copy = Instantiate(root);
    EXPECT_THAT(Take(), ElementsAre("T.Awake", "T.OnEnable", "C.Awake", "C.OnEnable"));
    // The copy lands in the fixture's running scene, not in the scene of its template, which is
    // why its hooks run.
    EXPECT_EQ(&copy.GetScene(), &scene());
    ASSERT_NE(copy.GetTransform().Find("C"), nullptr);
    EXPECT_EQ(library.ObjectCount(), 2u);
}

TEST_F(Lifecycle, DestroyRunsDisableAndDestroyAtTheEndOfTheFrame) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent);
    parent.AddComponent<Recorder>(&journal, "p");
    child.AddComponent<Recorder>(&journal, "c");
    Frame();
    // Drops the start-up entries so that the later lists begin at Destroy.
    Take();
    // Destroy only schedules the removal: the objects still get the whole next frame, and their
    // last hooks follow its LateUpdate.
    Destroy(parent);
    EXPECT_TRUE(Take().empty());
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                                    "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "p.OnDestroy",
                                    "c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoDestroyHooks) {
    GameObject& object = Make("a", nullptr, false);
    object.AddComponent<Recorder>(&journal, "a");
    // OnDestroy is paired with Awake, which an object that was never active has not had.
    Destroy(object);
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, SceneTeardownRunsDestroyHooks) {
    Make("a").AddComponent<Recorder>(&journal, "a");
    Take();
    // Replacing the scene runs the hooks during the call, with no frame in between.
    SceneLoading::Replace(std::make_unique<Scene>("Next"));
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

// A throwing hook is reported and the others still run.
class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    GameObject& object = Make("bad");
    object.AddComponent<Thrower>();
    object.AddComponent<Recorder>(&journal, "a");
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update on \"bad\" failed: boom"));
    // The Recorder sits on the same object, behind the Thrower; its LateUpdate entry shows that
    // the phases after the failed Update were still reached.
    EXPECT_THAT(Take(), ::testing::Contains("a.LateUpdate"));
}

}  // namespace
