/*
 * Checks that setting up or resetting the runtime in a running process leaves the same state as a
 * new process has. The main test walks a table of global state: it changes one piece, proves the
 * change took, sets the runtime up again and asks whether the piece is fresh. Smaller tests cover
 * a bare reset with its defaults, the seed, the frame hooks that drive tweens, and the preference
 * store's last write. The state is shared by the whole process, so each test begins with a
 * FreshRuntime.
 */
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Material.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/run/Scheduler.h"
#include "platform/run/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Plays nothing. Only its name matters here, as that is how the table below tells whether this
// device is still the installed one.
class FakeDevice : public platform::AudioDevice {
public:
    platform::VoiceId Play(const platform::AudioClip&, float, bool) override { return 0; }
    bool IsPlaying(platform::VoiceId) override { return false; }
    void Stop(platform::VoiceId) override {}
    void SetVolume(platform::VoiceId, float) override {}
    std::string Name() const override { return "fake"; }
};

// Sets an environment variable for one scope and brings back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the variable changes.
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not set to an empty text, since
    // programs can tell the two apart.
    ~ScopedEnvironment() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

// One row of the table. The same question, fresh, is asked twice: it must say no after change and
// yes after the new set-up.
struct StateCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> fresh;  // as in a new process
};

// Each piece of state is changed (and seen changed), then the runtime set up again must show it
// as a new process would.
TEST(ResetRuntime, PutsEveryPieceOfPlatformStateBackAsANewProcessHasIt) {
    testing_support::FreshRuntime runtime;
    testing_support::TempFolder resources;
    resources.Write("note.txt", "a");
    const platform::RuntimeSetup setup{
        .resourceRoot = resources.Path(), .dataFolder = runtime.Data().Path(), .seed = 77};
    platform::SetUpRuntime(setup);
    // The first number that seed 77 gives, drawn right after the set-up. The last row compares
    // against it.
    const float firstValue = platform::Random::value();
    // Lives outside the table so that the old asset stays alive through the new set-up. Its
    // address then cannot be used again, and comparing pointers really tells the two loads apart.
    std::shared_ptr<platform::Asset> cached;
    // Not an object of the scene: the scene's end alone would not cancel its calls.
    const platform::ObjectId host{4242};

    // The functions refer to host, cached and firstValue by reference, so the rows are only usable
    // inside this test.
    const StateCase cases[] = {
        {"running scene",
         [] { platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Old")); },
         [] { return platform::SceneLoading::Active() == nullptr; }},
        {"scheduled call",
         [&] { platform::Scheduler::Instance().Invoke(host, "later", 5.0, 0.0, false, [] {}); },
         [&] { return !platform::Scheduler::Instance().IsInvoking(host, "later"); }},
        {"tween",
         [] { platform::Tweens::Main().To([] { return 0.0f; }, [](float) {}, 1.0f, 5.0f); },
         [] { return platform::Tweens::Main().ActiveCount() == 0; }},
        {"time scale", [] { platform::Time::SetTimeScale(0.5f); },
         [] { return platform::Time::TimeScale() == 1.0f; }},
        {"clock",
         [] {
             // One tick of 0.25 s moves both the frame count and the scaled time away from zero.
             platform::FrameLoop loop;
             loop.Tick(0.25f);
         },
         [] { return platform::Time::FrameCount() == 0 && platform::Time::ScaledTime() == 0.0; }},
        {"screen size",
         [] {
             platform::Input::Reset({100, 200});
         },
         [] { return platform::Input::ScreenSize() == glm::ivec2(720, 1280); }},
        {"resource cache", [&] { cached = platform::Resources::Load<platform::TextAsset>("note"); },
         [&] { return platform::Resources::Load<platform::TextAsset>("note") != cached; }},
        {"sky",
         [] {
             platform::RenderSettings::SetSkybox(std::make_shared<platform::Material>(
                 "Sky", platform::Color{1, 1, 1, 1}, "", glm::vec2(0.0f)));
         },
         [] { return platform::RenderSettings::Skybox() == nullptr; }},
        {"gravity",
         [] {
             platform::Physics::SetGravity({0.0f, -1.0f, 0.0f});
         },
         [] { return platform::Physics::Gravity() == glm::vec3(0.0f, -9.81f, 0.0f); }},
        {"layer matrix", [] { platform::Physics::IgnoreLayerCollision(3, 4); },
         [] { return !platform::Physics::GetIgnoreLayerCollision(3, 4); }},
        {"settings",
         [] {
             platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"probe", 7}}));
         },
         [] { return !platform::Settings::Current().GetInt("probe"); }},
        {"audio device", [] { platform::AudioDevice::Install(std::make_unique<FakeDevice>()); },
         [] { return platform::AudioDevice::Current().Name() != "fake"; }},
        {"random sequence", [] { platform::Random::Seed(5); },
         [&] { return platform::Random::value() == firstValue; }},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with a scene running, whatever the set-up at the end of the row before
        // it left.
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Test"));
        c.change();
        // Without this check, a change that did nothing would let the row pass, since the state
        // would have been fresh all along.
        ASSERT_FALSE(c.fresh()) << "the change did not take";
        // The same setup is used each time: the note must still be found under the same root, and
        // the seed must again be 77. The number that fresh drew just above does not matter, as
        // seeding starts the sequence over.
        platform::SetUpRuntime(setup);
        EXPECT_TRUE(c.fresh());
    }
}

// Without a set-up: the default folders and seed, and nothing posted before still runs.
TEST(ResetRuntime, AloneLeavesTheDefaultsAndDropsPostedCalls) {
    testing_support::FreshRuntime runtime;
    testing_support::TempFolder home;
    // The default data folder is looked up under this variable, so the test points it at a
    // temporary folder and away from the user's own data. Being declared after home, it is
    // restored before that folder goes.
    ScopedEnvironment xdg("XDG_DATA_HOME", home.Path().string());
    // Noted before the root is changed below, as the value the reset has to bring back.
    const std::filesystem::path defaultRoot = platform::ResourceRoot();
    platform::Random::Seed(platform::Random::kDefaultSeed);
    const float firstValue = platform::Random::value();
    bool posted = false;
    platform::MainThreadQueue::Post([&] { posted = true; });
    platform::SetResourceRoot("/nowhere");
    platform::Random::Seed(5);

    platform::ResetRuntime();
    // Runs the queue after the reset, so a call that had survived it would set posted now.
    platform::MainThreadQueue::RunPending();
    EXPECT_FALSE(posted);
    EXPECT_EQ(platform::ResourceRoot(), defaultRoot);
    EXPECT_EQ(platform::DataFolder(), home.Path() / "critter-tower");
    EXPECT_EQ(platform::Random::value(), firstValue);
}

// The set-up's seed, not only the default one, starts the sequence.
TEST(ResetRuntime, TheSetUpsSeedStartsTheRandomSequence) {
    testing_support::FreshRuntime runtime;
    for (std::uint64_t seed : {platform::Random::kDefaultSeed, std::uint64_t{77}}) {
        SCOPED_TRACE(seed);
        // Seeding directly gives the number to expect. That draw also moves the sequence on, so
        // the set-up has to seed again to produce the same number.
        platform::Random::Seed(seed);
        const float first = platform::Random::value();
        platform::SetUpRuntime(
            {.resourceRoot = {}, .dataFolder = runtime.Data().Path(), .seed = seed});
        EXPECT_EQ(platform::Random::value(), first);
    }
}

// The game's frame phases drive the main tweens each frame.
TEST(InstalledFrameHooks, AdvanceTheMainTweensEachFrame) {
    testing_support::FreshRuntime runtime;
    platform::FrameLoop loop;
    platform::InstallFrameHooks(loop);
    float value = 0.0f;
    // Goes from 0 to 1 in one second through the two functions. The first tick of 0.25 s must land
    // strictly between the ends, and three more complete the second, where the value is exactly 1.
    platform::Tweens::Main().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    loop.Tick(0.25f);
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
    for (int frame = 0; frame < 3; ++frame)
        loop.Tick(0.25f);
    EXPECT_EQ(value, 1.0f);
}

// The old store's last write is on disk, and the next store is the new data folder's.
TEST(ResetRuntime, FinishesTheStoreAndTheNextOneIsTheNewDataFolders) {
    testing_support::FreshRuntime runtime;
    // Nothing here asks for the store to be saved, so the text found on disk at the end was put
    // there without an explicit save by the test.
    platform::Preferences::Current().SetInt("probe", 7);
    testing_support::TempFolder other;
    platform::SetUpRuntime({.resourceRoot = {}, .dataFolder = other.Path()});
    // A store carried over from the old folder would still have the key.
    EXPECT_FALSE(platform::Preferences::Current().HasKey("probe"));
    EXPECT_NE(runtime.Data().Read("prefs.json").find("probe"), std::string::npos);
}

}  // namespace
