/*
 * Exercises how Util::DeposeAll deletes singletons, and how Util::ResetRuntime orders scene and
 * singletons. The sample types append their names to g_gone as they are destroyed, and the tests
 * compare that list with the expected order. Instances and g_gone outlast a single test, so the
 * fixture resets around each of its own tests.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "support/FreshRuntime.h"
#include "util/ControlsBase.h"
#include "util/Hooks.h"
#include "util/Runtime.h"
#include "util/SceneInstance.h"
#include "util/Singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

std::vector<std::string> g_gone;  // names of the deleted instances, in order

template <class T>
struct Noted {
    // A base is destroyed after the derived destructor's body, so Leaving first makes First and
    // then notes its own name. Reading kName is still valid here because it is static.
    ~Noted() { g_gone.push_back(T::kName); }
};

struct First : Util::Singleton<First>, Noted<First> {
    static constexpr const char* kName = "First";
    static inline int made = 0;
    // Tells a new instance from a deleted one even if both get the same address.
    const int serial = ++made;
};
struct Second : Util::ControlsBase<Second>, Noted<Second> {
    static constexpr const char* kName = "Second";
};
// Made inside Outer's Init, so it is complete before Outer is.
struct Inner : Util::Singleton<Inner>, Noted<Inner> {
    static constexpr const char* kName = "Inner";
};
struct Outer : Util::Singleton<Outer>, Noted<Outer> {
    static constexpr const char* kName = "Outer";

protected:
    void Init() override { Inner::Instance(); }
};
// Its destructor reaches another instance, which is made again and must not outlive the reset.
struct Leaving : Util::Singleton<Leaving>, Noted<Leaving> {
    static constexpr const char* kName = "Leaving";
    ~Leaving() override { First::Instance(); }
};
// Records whether the scene still ran when it was deleted.
struct SceneWatcher : Util::Singleton<SceneWatcher> {
    // Starts true, so the test's EXPECT_FALSE also fails if the destructor never runs.
    static inline bool sawScene = true;
    ~SceneWatcher() override { sawScene = platform::SceneLoading::Active() != nullptr; }
};

class DeposeAll : public testing::Test {
protected:
    DeposeAll() {
        Util::DeposeAll();
        // Cleared after the reset, since deleting leftovers adds their names too.
        g_gone.clear();
    }
    ~DeposeAll() override { Util::DeposeAll(); }
};

TEST_F(DeposeAll, DeletesEveryInstanceNewestFirstAndTheNextOneIsFresh) {
    const int serial = First::Instance().serial;
    Second::Instance();
    Util::DeposeAll();
    EXPECT_THAT(g_gone, ElementsAre("Second", "First"));
    EXPECT_EQ(First::Instance().serial, serial + 1) << "a new instance after the reset";
}

TEST_F(DeposeAll, AnInstanceMadeInAnothersInitOutlivesIt) {
    Outer::Instance();
    Util::DeposeAll();
    EXPECT_THAT(g_gone, ElementsAre("Outer", "Inner"));
}

TEST_F(DeposeAll, InstancesMadeByADestructorGoToo) {
    Leaving::Instance();
    Util::DeposeAll();
    EXPECT_THAT(g_gone, ElementsAre("Leaving", "First"));
    g_gone.clear();
    Util::DeposeAll();
    EXPECT_THAT(g_gone, testing::IsEmpty());
}

// The second First is newer than Second: Depose notes First, then the reset notes First and
// Second.
TEST_F(DeposeAll, AnInstanceDeposedOnItsOwnIsNotDeletedAgainAndItsSuccessorIs) {
    First::Instance();
    Second::Instance();
    First::Depose();
    First::Instance();
    Util::DeposeAll();
    EXPECT_THAT(g_gone, ElementsAre("First", "First", "Second"));
}

TEST(UtilReset, EndsTheSceneBeforeTheInstancesAndForgetsTheViewTemplates) {
    testing_support::FreshRuntime runtime;
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Test"));
    platform::Scene templates("Templates");
    platform::GameObject& view = templates.CreateObject({.name = "View"});
    // Answers any path, so the null at the end shows that the source is no longer consulted.
    Util::Hooks::Installed().viewTemplateSource = [&](std::string_view) { return &view; };
    SceneWatcher::Instance();
    Util::ResetRuntime();
    EXPECT_FALSE(SceneWatcher::sawScene);
    EXPECT_EQ(Util::FindViewTemplate("Prefab/View"), nullptr);
}

}  // namespace
