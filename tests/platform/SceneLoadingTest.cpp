/*
 * Drives scene switches and watches their order through a shared journal, to which Recorder
 * components add a line for each call they receive. Between frames a plain Load switches at once;
 * during a frame, or while a scene is waking, it waits for the frame's end. LoadAsync finishes on
 * a later frame, and objects marked to survive move over to the new scene.
 */
#include "support/RuntimeFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

class SceneSwitch : public RuntimeTest {
protected:
    SceneSwitch() {
        // Stands in for scene files: "MainGame" is the one name it knows, and null for any other
        // name is how a loader reports an unknown scene. The Menu object writes to the fixture's
        // journal, which shows when the new scene wakes.
        SceneLoading::SetLoader([this](std::string_view name) -> std::unique_ptr<Scene> {
            if (name != "MainGame") return nullptr;
            auto scene = std::make_unique<Scene>(std::string(name));
            scene->CreateObject({.name = "Menu"}).AddComponent<Recorder>(&journal, "menu");
            return scene;
        });
    }
};

TEST_F(SceneSwitch, KeepsDontDestroyRootsAndLogsTheLine) {
    LogCapture log;
    GameObject& keeper = Make("keeper");
    keeper.SetDontDestroyOnLoad(true);
    keeper.AddComponent<Recorder>(&journal, "keep");
    Make("child", &keeper);
    Make("gone").AddComponent<Recorder>(&journal, "gone");
    Ref<GameObject> keeperRef = keeper;
    // Empties the journal of what the set-up wrote, so the next check sees the switch alone.
    Take();

    ASSERT_TRUE(SceneLoading::Load("MainGame"));
    // The old objects are torn down before the new ones wake. The kept object has no entry, so it
    // is neither disabled nor woken again, and Start is still to come with the next frame.
    EXPECT_THAT(Take(), ::testing::ElementsAre("gone.OnDisable", "gone.OnDestroy", "menu.Awake",
                                               "menu.OnEnable"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "scene loaded: MainGame"));
    Scene& now = scene();
    EXPECT_EQ(now.Name(), "MainGame");
    ASSERT_TRUE(keeperRef);
    EXPECT_EQ(&keeperRef->GetScene(), &now);
    // The child was not marked itself; it comes along because its root was.
    EXPECT_NE(now.Find("keeper/child"), nullptr);
    EXPECT_NE(now.Find("Menu"), nullptr);
    EXPECT_EQ(now.Find("gone"), nullptr);
    Frame();
    EXPECT_THAT(Take(), ::testing::IsSupersetOf({"keep.Update", "menu.Start", "menu.Update"}));
}

TEST_F(SceneSwitch, AsyncLoadCompletesOnALaterFrame) {
    LogCapture log;
    std::shared_ptr<AsyncOperation> operation;
    std::vector<std::string> steps;
    // The coroutine reaches its captures through this lambda object, so the lambda must live until
    // the coroutine has finished; as a local of the test it does.
    auto waiter = [&]() -> Task {
        operation = SceneLoading::LoadAsync("MainGame");
        co_await operation;
        steps.push_back("done");
    };
    // The waiting task lives on a kept object, so it sees the switch through.
    GameObject& keeper = Make("loader");
    keeper.SetDontDestroyOnLoad(true);
    // StartCoroutine runs the task up to its first wait at once, which is why operation can be
    // used on the next line.
    keeper.AddComponent<Recorder>(&journal, "l").StartCoroutine(waiter());
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(scene().Name(), "Test");
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(scene().Name(), "MainGame");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "scene loaded: MainGame"));
    // One more frame gives the waiting task its turn to resume after the operation is done.
    Frame();
    EXPECT_EQ(steps, std::vector<std::string>{"done"});
}

TEST_F(SceneSwitch, UnknownSceneFailsAndKeepsTheCurrentOne) {
    LogCapture log;
    EXPECT_FALSE(SceneLoading::Load("Nowhere"));
    // The plain call reports failure through its result, the asynchronous one through the
    // operation a frame later. Each logs one error, which makes the two counted at the end.
    auto operation = SceneLoading::LoadAsync("Nowhere");
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(scene().Name(), "Test");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

TEST_F(SceneSwitch, LoadDuringAFrameSwitchesAtItsEnd) {
    struct Switcher : Component {
        std::string seen;
        void Update() override {
            // The component survives the switch, so without this guard it would ask for the scene
            // again on every later frame.
            if (!seen.empty()) return;
            SceneLoading::Load("MainGame");
            // Read straight after Load: the old scene is still the active one, so the rest of the
            // frame runs on it.
            seen = SceneLoading::Active()->Name();
        }
    };
    GameObject& keeper = Make("k");
    keeper.SetDontDestroyOnLoad(true);
    auto& switcher = keeper.AddComponent<Switcher>();
    Frame();
    EXPECT_EQ(switcher.seen, "Test");
    EXPECT_EQ(scene().Name(), "MainGame");
}

TEST_F(SceneSwitch, SwitchAskedForWhileASceneWakesWaitsForTheFrameEnd) {
    struct LoadOnAwake : Component {
        void Awake() override { SceneLoading::Load("MainGame"); }
    };
    auto start = std::make_unique<Scene>("Start");
    start->CreateObject({.name = "AppInit"}).AddComponent<LoadOnAwake>();
    // The component wakes inside this call and asks for another scene in the middle of the
    // replacement; that request is kept, and "Start" stays active until the next frame ends.
    SceneLoading::Replace(std::move(start));
    EXPECT_EQ(scene().Name(), "Start");
    Frame();
    EXPECT_EQ(scene().Name(), "MainGame");
}

}  // namespace
