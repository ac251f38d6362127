// The audio facade and controller on the null device: clips cached by name, copies limited,
// pooled sound objects released when their sound has ended, the sound-off switch and volumes.
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioManager.h"
#include "services/FakeClock.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/detail/NullAudioDevice.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/SpawnPool.h"
#include "services/EventControl.h"
#include "services/EventsMgr.h"
#include "services/PUBLIC_EVENT_TYPE.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AudioController;
using Engine::AudioManager;
using Engine::AudioObject;
using platform::Ref;

// Runs a test in a fresh runtime with one open scene. Time has two sources that move separately:
// ticks of the loop carry playing sounds to their end, while the clock is advanced by hand and
// sets the age of cached clips. A test about cache ages can therefore jump minutes ahead without
// running a frame.
class AudioTest : public testing::Test {
protected:
    // The members are built before this body runs, so the registrations and the scene land in the
    // new runtime. The scene is needed because a sound asked for without an active one is refused.
    AudioTest() {
        platform::RegisterAudioComponents(platform::ComponentRegistry::Global());
        AudioObject::Register(platform::ComponentRegistry::Global());
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Test"));
    }

    // Clears the audio state in the middle of a test. The two AudioManager fields are static and
    // so are set back by hand beside the controller. No scene is active afterwards, so a caller
    // that wants to play again must open one first; the loop, the clock and the component
    // registrations stay as they are.
    static void Reset() {
        platform::SceneLoading::Reset();
        platform::Resources::Clear();
        platform::AudioDevice::Install(nullptr);
        AudioController::Depose();
        AudioManager::m_isStop = false;
        AudioManager::m_bgmAudio = nullptr;
    }

    // The last argument is single: false lets copies of one sound overlap. A bool in third place
    // picks the overload without a volume, a float there the one with it.
    static Ref<AudioObject> Effect(const std::string& name) {
        return AudioManager::PlayEffectAudio(name, false, false);
    }
    static float VolumeOf(const Ref<AudioObject>& audio) { return audio->m_asAudioSoure->Volume(); }
    // Counts the players the controller still holds. One that has ended or been stopped can stay
    // in the list until the next frame releases it.
    static std::size_t Listed() { return AudioController::Instance().PlayerList().size(); }
    // Runs whole frames of 0.02 s and leaves the fake clock alone. Adding 0.5 before the cut to
    // int rounds to the nearest frame, so a quotient a hair below 37 still gives 37 ticks for 0.74
    // s.
    void Seconds(double seconds) {
        for (int frames = int(seconds / 0.02 + 0.5); frames > 0; --frames)
            loop.Tick(0.02f);
    }

    // Declared first, so it is built before the loop and the clock and destroyed after them.
    testing_support::FreshRuntime runtime{testing_support::kShippedResources};
    platform::FrameLoop loop;
    testing_support::FakeClock clock;
};

// Follows two copies of one 0.7 s clip from loading through playing to the pool, then checks that
// the next sound takes its object from there.
TEST_F(AudioTest, EffectPlaysFromTheCacheAtTheEffectVolumeAndIsReleasedWhenItEnds) {
    Ref<AudioObject> first = AudioManager::PlayEffectAudio("tnt", false, 0.6f, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "tnt");
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(first), 1.0f) << "the asked 0.6 gives way to the effect volume";
    auto& cache = AudioController::Instance().EffectCache();
    ASSERT_EQ(cache.size(), 1u);
    std::shared_ptr<platform::AudioClip> clip = cache[0].m_audioData;
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.7, 0.01);

    Ref<AudioObject> second = Effect("tnt");
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(second->m_asAudioSoure->Clip(), clip) << "a cache hit reuses the loaded clip";
    EXPECT_EQ(Listed(), 2u);

    // 30 frames reach 0.6 s, short of the clip's 0.7 s; the 10 frames after the next check reach
    // 0.8 s, when both copies must be gone.
    Seconds(0.6);
    EXPECT_EQ(Listed(), 2u) << "still playing";
    Seconds(0.2);
    EXPECT_EQ(Listed(), 0u);
    platform::SpawnPool& pool = platform::SpawnPool::Named(AudioObject::kPoolName);
    EXPECT_EQ(pool.FreeCount(), 2u);
    // The handle still reaches its object after the release, because a pooled object is switched
    // off and not destroyed.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    Ref<AudioObject> again = Effect("B02");
    EXPECT_EQ(pool.FreeCount(), 1u) << "a pooled object is reused, not a new one made";
    EXPECT_TRUE(again == first || again == second);
}

TEST_F(AudioTest, TwentyOneCopiesPlayAndTheNextIsRefusedUnlessSingle) {
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(Effect("tnt")) << "copy " << i + 1;
    // This would be copy 22. A refusal shows as an empty Ref, not as an error.
    EXPECT_FALSE(Effect("tnt"));
    EXPECT_TRUE(Effect("smash")) << "the limit is per sound";

    Ref<AudioObject> oldest = AudioController::Instance().PlayerList().front();
    // Asking for a single copy makes room by stopping a playing one, so it succeeds even with 21
    // copies listed.
    Ref<AudioObject> single = AudioManager::PlayEffectAudio("tnt", false, true);
    ASSERT_TRUE(single);
    EXPECT_FALSE(oldest->IsPlaying()) << "single stops the first playing copy";
    loop.Tick(0.02f);
    EXPECT_FALSE(AudioController::Instance().IsListed(*oldest)) << "released on the next frame";
    // 21 copies, the smash and the single make 23 players, less the stopped one.
    EXPECT_EQ(Listed(), 22u);
}

TEST_F(AudioTest, SameMusicKeepsPlayingOtherMusicReplacesIt) {
    Ref<AudioObject> music = AudioManager::PlayBGM("bgm1");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->m_asAudioSoure->Loop());
    EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f) << "5.0 means full volume";
    // These are 250 frames. An effect would have ended and left the list by then; the looping
    // player stays.
    Seconds(5);
    EXPECT_TRUE(music->IsPlaying()) << "music loops past its clip's end";
    EXPECT_EQ(AudioManager::PlayBGM("bgm1"), music);
    EXPECT_EQ(Listed(), 1u);

    Ref<AudioObject> other = AudioManager::PlayBGM("bgm2");
    ASSERT_TRUE(other);
    // The old player leaves the list within the call, as no frame has run since. Both clips stay
    // behind in the scene cache, which is why that one holds 2 entries, and music adds nothing to
    // the effect cache.
    EXPECT_EQ(Listed(), 1u);
    EXPECT_EQ(AudioController::Instance().PlayerList().front(), other);
    EXPECT_EQ(AudioController::Instance().SceneCache().size(), 2u);
    EXPECT_TRUE(AudioController::Instance().EffectCache().empty());
}

TEST_F(AudioTest, SoundOffStopsMusicAndRefusesEverythingNew) {
    AudioManager::PlayBGM("bgm");
    Ref<AudioObject> effect = Effect("tnt");
    // The switch is a plain static field, so setting it runs no code by itself. It is read when a
    // sound is asked for, and the music playing now is ended by the StopBGM call.
    AudioManager::m_isStop = true;
    AudioManager::StopBGM();
    EXPECT_EQ(Listed(), 1u) << "only the effect is left";
    EXPECT_FALSE(AudioManager::PlayBGM("bgm"));
    EXPECT_FALSE(Effect("tnt"));
    EXPECT_FALSE(AudioManager::PlayEffectAudio("tnt", false, 0.6f, false));
    EXPECT_FALSE(AudioManager::PlayLoopAudio("tnt"));
    EXPECT_TRUE(effect->IsPlaying()) << "a playing effect runs to its end";

    // Clearing the switch is enough to let music start again, with no other call in between.
    AudioManager::m_isStop = false;
    EXPECT_TRUE(AudioManager::PlayBGM("bgm"));
}

TEST_F(AudioTest, VolumeRules) {
    Ref<AudioObject> music = AudioManager::PlayBGM("bgm3");
    Ref<AudioObject> effect = Effect("tnt");
    // The new volume reaches effects that are already playing, not just later ones.
    AudioManager::SetEffectVolum(0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(effect), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f) << "music is no effect";
    AudioManager::SetBGMVolume(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.5f);
    // A value above 1 ends up as full volume.
    AudioManager::SetBGMVolume(100);
    EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f);
    // No frame runs before the check, so it covers just the call itself, which leaves the volume
    // at 1.
    AudioManager::FadeOutBGM(0, 1);
    EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f);
}

// Eleven cached entries are the point at which loading another cleans up first. Ten plus the new
// one make 11 with nothing dropped. Eleven with none expired lose the oldest, 11 - 1 + 1 = 11.
// With three expired only those leave, 11 - 3 + 1 = 9, and with all expired the new one stands
// alone.
TEST_F(AudioTest, FullEffectCacheDropsExpiredAndOldestEntriesFirst) {
    struct Case {
        int cached;
        int expired;  // the first ones loaded, more than 120 s ago; the oldest is one of them
        std::size_t after;
    };
    for (Case c : {Case{10, 0, 11}, Case{11, 0, 11}, Case{11, 3, 9}, Case{11, 11, 1}}) {
        // Gives the case an empty cache by disposing of the controller. Reset also closes the
        // scene, and without a new one every Effect call below would be refused before the cache
        // could fill.
        Reset();
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Test"));
        for (int i = 0; i < c.cached; ++i) {
            // Missing clips are cached too (as empty entries).
            Effect("e" + std::to_string(i));
            // The long step comes right after the last entry meant to expire. In the case of 3, e0
            // to e2 end up at least 200 s old, while e3 to e10 are at most 8 s old. With 0 the
            // condition is never true, so the oldest of eleven is just 11 s old.
            clock.Advance(i + 1 == c.expired ? 200'000 : 1'000);
        }
        Effect("new");
        auto& cache = AudioController::Instance().EffectCache();
        EXPECT_EQ(cache.size(), c.after) << c.cached << " cached, " << c.expired << " expired";
        EXPECT_EQ(cache.back().m_strID, "new");
        bool oldestKept = cache.front().m_strID == "e0";
        // Only the case of ten keeps e0. In the others it leaves either as the oldest or as one of
        // the expired.
        EXPECT_EQ(oldestKept, c.cached == 10) << "the least recently played entry leaves";
    }
}

// Clean-up runs when an effect is loaded while eleven are cached; an entry's age counts from its
// last play, which a replay renews.
TEST_F(AudioTest, CleanUpDropsEffectsFromTheirHundredTwentiethSecondAfterTheirLastPlay) {
    // The times in seconds: ancient at 0, replayed at 1, the seven fresh ones and at120 at 200,
    // at119 at 201. The second round of plays comes at 320, when ancient is 320 s old, at120
    // exactly 120 and at119 exactly 119.
    const int kSecond = 1'000;
    Effect("ancient");
    clock.Advance(1 * kSecond);
    Effect("replayed");
    clock.Advance(199 * kSecond);
    for (int i = 0; i < 7; ++i)
        Effect("fresh" + std::to_string(i));
    Effect("at120");
    clock.Advance(1 * kSecond);
    Effect("at119");
    clock.Advance(119 * kSecond);
    Effect("replayed");
    for (int i = 0; i < 7; ++i)
        Effect("fresh" + std::to_string(i));
    auto& cache = AudioController::Instance().EffectCache();
    // Clean-up needs eleven entries: ancient, replayed, seven fresh ones, at120 and at119. One
    // fewer and the load of new would drop nothing.
    ASSERT_EQ(cache.size(), 11u) << "replays add no entries";

    Effect("new");
    std::vector<std::string> left;
    for (const auto& entry : cache)
        left.push_back(entry.m_strID);
    // 11 - 2 + 1 = 10 entries are left. Without its replay, replayed would be 319 s old and gone.
    // It still stands first, so a replay renews an entry's age but does not move it to the back.
    EXPECT_EQ(left, (std::vector<std::string>{"replayed", "fresh0", "fresh1", "fresh2", "fresh3",
                                              "fresh4", "fresh5", "fresh6", "at119", "new"}));
}

// Counts the starts on the null device, which keeps the sounds' time as usual.
class CountingDevice : public platform::NullAudioDevice {
public:
    // Keeps a reference to the test's own counter, because the device itself is handed over to
    // AudioDevice and the test holds no pointer to it afterwards.
    explicit CountingDevice(int& starts) : m_starts(starts) {}
    platform::VoiceId Play(const platform::AudioClip& clip, float volume, bool loop) override {
        ++m_starts;
        // Forwarding to the base is what gives the voice its id and its running time; without it
        // no sound would play on or end.
        return NullAudioDevice::Play(clip, volume, loop);
    }

private:
    int& m_starts;
};

// Comparing handles alone could not tell a restart from music left playing, since both return the
// same player. The device's count of starts can.
TEST_F(AudioTest, AskingForThePlayingMusicDoesNotRestartIt) {
    int starts = 0;
    platform::AudioDevice::Install(std::make_unique<CountingDevice>(starts));
    Ref<AudioObject> music = AudioManager::PlayBGM("bgm1");
    ASSERT_EQ(starts, 1);
    Seconds(1);
    EXPECT_EQ(AudioManager::PlayBGM("bgm1"), music);
    EXPECT_EQ(starts, 1);
    // Stops the source behind the manager's back. No frame runs before the next request, so the
    // same player is still at hand and is started again.
    music->m_asAudioSoure->Stop();
    EXPECT_EQ(AudioManager::PlayBGM("bgm1"), music);
    EXPECT_EQ(starts, 2) << "a stopped music player plays again";
}

TEST_F(AudioTest, TheMusicVolumeChangesPlayingMusicInPlaceAndRestartsStoppedMusic) {
    int starts = 0;
    platform::AudioDevice::Install(std::make_unique<CountingDevice>(starts));
    Ref<AudioObject> music = AudioManager::PlayBGM("bgm1");
    AudioManager::SetBGMVolume(0.4f);
    EXPECT_EQ(starts, 1) << "playing music is not started again";
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.4f);
    music->m_asAudioSoure->Stop();
    // Setting a volume on stopped music does more than store it: the player starts again, which
    // brings the count to 2.
    AudioManager::SetBGMVolume(0.7f);
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.7f);
}

// Looping effects share the effects' cache and its clean-up; music has a cache of its own that
// is never cleaned, and filling it leaves the effects alone.
TEST_F(AudioTest, ALoopingEffectCleansTheEffectCacheAndMusicLeavesItAlone) {
    // The steps of 1 s keep every entry far below 120 s, so a clean-up here drops exactly one
    // entry. Loading e11 finds eleven cached and drops e0, which leaves e1 to e11.
    for (int i = 0; i < 12; ++i) {
        Effect("e" + std::to_string(i));
        clock.Advance(1'000);
    }
    auto& effects = AudioController::Instance().EffectCache();
    ASSERT_EQ(effects.size(), 11u) << "the twelfth effect dropped the oldest";
    // Thirteen tracks are more than the effect cache would hold, so music sharing that cache or
    // its limit would show in the counts below.
    for (int i = 0; i < 13; ++i)
        AudioManager::PlayBGM("m" + std::to_string(i));
    EXPECT_EQ(AudioController::Instance().SceneCache().size(), 13u);
    EXPECT_EQ(effects.size(), 11u);
    EXPECT_EQ(effects.front().m_strID, "e1");

    // The cache is still full, so this load pushes out e1 and e2 becomes the first.
    AudioManager::PlayLoopAudio("loop");
    EXPECT_EQ(effects.size(), 11u);
    EXPECT_EQ(effects.front().m_strID, "e2");
    EXPECT_EQ(effects.back().m_strID, "loop");
}

// A missing file does not refuse the sound: the caller gets a valid player that is not playing.
// The entry without a clip stays in the cache, and the next frame releases the player like one
// that has ended.
TEST_F(AudioTest, MissingClipIsCachedEmptyAndPlaysSilently) {
    Ref<AudioObject> audio = Effect("no-such-sound");
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->IsPlaying());
    ASSERT_EQ(AudioController::Instance().EffectCache().size(), 1u);
    EXPECT_FALSE(AudioController::Instance().EffectCache()[0].m_audioData);
    loop.Tick(0.02f);
    EXPECT_EQ(Listed(), 0u);
}

TEST_F(AudioTest, WithoutItsTemplateOrARunningSceneNothingPlays) {
    // Here the template can be found and only the scene is missing.
    platform::SceneLoading::Reset();
    EXPECT_FALSE(Effect("tnt"));

    // Resources are cleared as well, so the template must be looked up again under the new root
    // and cannot come from what was loaded before.
    Reset();
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Test"));
    platform::SetResourceRoot(CT_BINARY_DIR "/no-resources");
    platform::LogCapture log;
    EXPECT_FALSE(Effect("tnt"));
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error,
                     "sound-object template \"Audio/GameAudio\" is missing: no sound plays"));
    // Points the root back at the real resources, so that the empty folder does not stay set after
    // this test.
    platform::SetResourceRoot(CT_SOURCE_DIR "/resources");
}

TEST_F(AudioTest, SoundsSurviveASceneSwitchAndStartAtTheListener) {
    platform::GameObject& ears = platform::SceneLoading::Active()->CreateObject({.name = "Camera"});
    ears.AddComponent<platform::AudioListener>();
    ears.GetTransform().SetPosition({1, 2, 3});
    Ref<AudioObject> music = AudioManager::PlayBGM("bgm1");
    EXPECT_EQ(music->GetTransform().Position(), glm::vec3(1, 2, 3));

    // The camera and its listener go with the old scene, while the player must live on. The Ref is
    // asserted after a frame and before it is used, because a destroyed object could not be asked
    // whether it plays.
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Next"));
    loop.Tick(0.02f);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Effect("tnt")->GetTransform().Position(), glm::vec3(0)) << "no listener there";
    platform::GameObject& later = platform::SceneLoading::Active()->CreateObject({.name = "Eye"});
    later.AddComponent<platform::AudioListener>();
    later.GetTransform().SetPosition({4, 5, 6});
    // Finding no listener for the sound before must not be remembered: the search has to succeed
    // again as soon as one exists.
    EXPECT_EQ(Effect("tnt")->GetTransform().Position(), glm::vec3(4, 5, 6))
        << "a listener that came after a sound without one";
}

TEST_F(AudioTest, ConfiguredRowsPlayAfterTheirDelayAndRefuseUnknownTypes) {
    // The values are the id, the clip's path, the type and the delay in seconds.
    Engine::AudioResourceData row{"boom", "Audio/tnt", 2, 0.1f};
    AudioManager::PlayAudio(row);
    EXPECT_FLOAT_EQ(row.m_fVolume, 5.0f);
    EXPECT_TRUE(AudioManager::IsPlaying(row)) << "waiting for its delay counts as playing";
    // 0.74 s lies between 0.7 s, where the sound would end without its delay, and 0.8 s, where it
    // ends with it. The next 0.1 s brings the total to 0.84 s.
    Seconds(0.74);
    EXPECT_TRUE(AudioManager::IsPlaying(row)) << "0.7 s of sound from 0.1 s on";
    Seconds(0.1);
    EXPECT_FALSE(AudioManager::IsPlaying(row));
    EXPECT_EQ(Listed(), 0u);

    AudioManager::PlayAudio(row);
    // No frame has run since the start, so this stops a sound that is still waiting for its delay.
    AudioManager::StopAudio(row);
    EXPECT_FALSE(AudioManager::IsPlaying(row));

    Engine::AudioResourceData late{"late", "Audio/tnt", 2, 1.0f};
    AudioManager::PlayAudio(late);
    // The sound ends at 1.0 + 0.7 = 1.7 s, and the checks at 1.6 s and 1.8 s stand on either side
    // of it.
    Seconds(1.6);
    EXPECT_TRUE(AudioManager::IsPlaying(late)) << "0.7 s of sound from 1 s on";
    Seconds(0.2);
    EXPECT_FALSE(AudioManager::IsPlaying(late));

    Engine::AudioResourceData now{"now", "Audio/tnt", 2};  // no delay given
    AudioManager::PlayAudio(now);
    Seconds(0.74);
    EXPECT_FALSE(AudioManager::IsPlaying(now)) << "a row without a delay plays at once";

    Engine::AudioResourceData bad{"odd", "Audio/tnt", 7};
    Engine::AudioResourceData untyped{"plain", "Audio/tnt"};
    platform::LogCapture log;
    AudioManager::PlayAudio(bad);
    AudioManager::PlayAudio(untyped);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "type:7no find: id: odd"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "type:0no find: id: plain"))
        << "a row without a type has none";
    EXPECT_EQ(Listed(), 0u);
}

// Calls the two handlers directly, without the bus or Init. The empty data shows that they do not
// need any.
TEST_F(AudioTest, ButtonClickEventsPlayTheirClickSounds) {
    EventControl::Instance().onButtonClick({});
    EventControl::Instance().onCloseButtonClick({});
    ASSERT_EQ(Listed(), 2u);
    EXPECT_EQ(AudioController::Instance().PlayerList()[0]->Name(), "B02");
    EXPECT_EQ(AudioController::Instance().PlayerList()[1]->Name(), "B01");
    EXPECT_FLOAT_EQ(VolumeOf(AudioController::Instance().PlayerList()[0]), 1.0f);
}

// Through the bus, as the screens raise them: each click kind its sound, every click its own
// copy (a quick second click does not cut the first), the other four events silent.
TEST_F(AudioTest, TheControlAnswersTheBusOnceAttachedAndFallsSilentWhenRemoved) {
    struct Row {
        PUBLIC_EVENT_TYPE type;
        const char* sound;  // null: silent
    };
    const Row rows[] = {
        {PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK, "B02"},
        {PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK, "B01"},
        {PUBLIC_EVENT_TYPE::COMMON_LIST_MOVE, nullptr},
        {PUBLIC_EVENT_TYPE::COMMON_MENU_CHANGE, nullptr},
        {PUBLIC_EVENT_TYPE::COMMON_DIALOG_OPEN, nullptr},
        {PUBLIC_EVENT_TYPE::COMMON_DIALOG_CLOSE, nullptr},
    };
    EventControl::Depose();  // a control attached in an earlier test is attached to an old bus
    EventControl& control = EventControl::Instance();
    control.Init();
    control.Init();  // attaches once
    auto& bus = EventsMgr::Instance();
    for (const Row& row : rows) {
        // Empties the player list so that the counts of one row do not carry over into the next.
        AudioController::Instance().ClearSceneAudio();
        bus.TriggerEvent(EventKey(row.type), {});
        bus.TriggerEvent(EventKey(row.type), {});
        const auto& playing = AudioController::Instance().PlayerList();
        if (!row.sound) {
            EXPECT_TRUE(playing.empty()) << EventKey(row.type);
            continue;
        }
        // Two triggers give two players. Had the second Init attached the handlers again, there
        // would be four.
        ASSERT_EQ(playing.size(), 2u) << EventKey(row.type);
        for (const auto& audio : playing) {
            EXPECT_EQ(audio->Name(), row.sound);
            EXPECT_TRUE(audio->IsPlaying()) << row.sound;
        }
    }

    bus.TriggerEvent(EventKey(PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK), {});
    bus.TriggerEvent(EventKey(PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK), {});
    ASSERT_EQ(Listed(), 2u);
    Seconds(3);
    EXPECT_EQ(Listed(), 0u) << "a click sounds once";

    // Detaches the handlers while the bus lives on, so the same triggers as above must now add no
    // player.
    control.RemoveEventListener();
    bus.TriggerEvent(EventKey(PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK), {});
    bus.TriggerEvent(EventKey(PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK), {});
    EXPECT_EQ(Listed(), 0u);
    EventControl::Depose();
}

}  // namespace
