/*
 * Drives coroutines on a component through a simulated frame loop and checks after which frame
 * each step has run. Most tests start the shared Steps() task on host, advance time by Frame() or
 * Frames(n) at 0.02 s a frame, and read the steps vector that the task bodies append to. The
 * others use lambda tasks to try nested tasks, conditions and a task that stops its own host's
 * tasks.
 */
#include "support/RuntimeFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

class Tasks : public RuntimeTest {
protected:
    Component& host = Make("host").AddComponent<Recorder>(&journal, "h");
    std::vector<std::string> steps;

    // Three steps split by two kinds of wait, so the size of steps tells how far the task has
    // come: 1 before a frame, 2 after the next frame, 3 once 0.1 s of scaled time has passed since
    // then.
    Task Steps() {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("second");
        co_await WaitForSeconds{0.1f};
        steps.push_back("after 0.1 s");
    }
};

TEST_F(Tasks, FirstStepRunsInsideTheStartingCallThenFramesThenSeconds) {
    host.StartCoroutine(Steps());
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    Frame();
    EXPECT_EQ(steps.size(), 2u);
    Frames(4);  // 0.08 s
    EXPECT_EQ(steps.size(), 2u);
    // The fifth frame after the wait began brings it to 5 * 0.02 = 0.1 s, which is enough to
    // resume.
    Frame();
    EXPECT_EQ(steps.back(), "after 0.1 s");
}

TEST_F(Tasks, SecondsWaitStandsStillAtTimeScaleZeroButFrameWaitsGoOn) {
    host.StartCoroutine(Steps());
    Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(steps.size(), 2u);
    Frames(100);
    EXPECT_EQ(steps.size(), 2u);
    Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(Tasks, StopAndHostDestructionEndTheTask) {
    Coroutine first = host.StartCoroutine(Steps());
    host.StopCoroutine(first);
    Frames(10);
    EXPECT_EQ(steps.size(), 1u);

    steps.clear();
    host.StartCoroutine(Steps());
    // Destroy only marks the object here; the task is still resumed once before the frame ends and
    // takes the host away.
    Destroy(host.GetGameObject());
    Frame();  // the host still exists in this frame's task phase
    EXPECT_EQ(steps.size(), 2u);
    Frames(10);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(Tasks, DeactivatingTheHostStopsItsTasksAndInactiveHostsRefuse) {
    LogCapture log;
    host.StartCoroutine(Steps());
    // Switching off ends the task for good: switching on again in the next line does not resume
    // it, so "second" is not reached.
    host.GetGameObject().SetActive(false);
    host.GetGameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(steps.size(), 1u);

    host.GetGameObject().SetActive(false);
    host.StartCoroutine(Steps());
    // The refused task did not run even its first step, otherwise there would be two entries.
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "task not started: \"host\" is not active"));
}

TEST_F(Tasks, WaitsForAnAsyncOperationAndNestedTasks) {
    auto operation = std::make_shared<AsyncOperation>();
    // The captures live in the lambda object and not in the coroutine's frame, so the lambda must
    // be a named local that outlives the task.
    auto child = [&]() -> Task {
        steps.push_back("child");
        co_await operation;
        steps.push_back("child done");
    };
    auto parent = [&]() -> Task {
        co_await child();
        steps.push_back("parent");
    };
    host.StartCoroutine(parent());
    EXPECT_EQ(steps, std::vector<std::string>{"child"});
    Frames(3);
    EXPECT_EQ(steps.size(), 1u);
    operation->Complete();
    // One frame is enough for the whole chain: the child resumes and ends, and its parent goes on
    // in the same frame.
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"child", "child done", "parent"}));
}

TEST_F(Tasks, WaitsForAnyRequestOrCondition) {
    // Deliberately unrelated to the platform's types: having isDone() is what lets WaitFor take
    // it.
    struct Request {
        bool done = false;
        bool isDone() const { return done; }
    };
    auto request = std::make_shared<Request>();
    bool flag = false;
    auto task = [&]() -> Task {
        co_await WaitFor(request);
        steps.push_back("request");
        co_await WaitUntil{[&] { return flag; }};
        steps.push_back("flag");
        co_await WaitUntil{[] { return true; }};  // already true: no frame lost
        steps.push_back("at once");
    };
    host.StartCoroutine(task());
    Frame();
    EXPECT_TRUE(steps.empty());
    request->done = true;
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"request"}));
    flag = true;
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"request", "flag", "at once"}));
}

TEST_F(Tasks, StopAllFromInsideATaskIsSafe) {
    auto selfStopping = [&]() -> Task {
        co_await NextFrame{};
        // Stopping while the body is running does not cut it off; it runs on to its next co_await
        // and is not resumed from there.
        host.StopAllCoroutines();
        steps.push_back("still finishing this step");
        co_await NextFrame{};
        steps.push_back("never");
    };
    host.StartCoroutine(selfStopping());
    Frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"still finishing this step"});
}

}  // namespace
