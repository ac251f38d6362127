/*
 * Turns a sound name into a playing pooled object. Play checks the listed copies, gets the clip
 * from GetAudioClip and hands it to Start; PlayAudio reaches the same Start from its load
 * callback, without the copy limit. Start puts the object on m_lstPlayerlist, and it leaves
 * through the end-of-play delegate, StopAudio, ClearSceneAudio or PruneDestroyed. Methods that
 * read names or types from the list prune it first, because the handle of a destroyed object reads
 * null. The template loaded in Init must be there before anything can play.
 */
#include "engine/audio/AudioController.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/loading/ResourcesLoad.h"
#include "platform/Log.h"
#include "platform/run/WallClock.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/SpawnPool.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* kTemplatePath = "Audio/GameAudio";

// Linear search; the returned pointer is good only until the vector gains or loses entries.
EAudioClip* FindEntry(AudioClipCache& cache, const std::string& name) {
    auto found = std::find_if(cache.begin(), cache.end(),
                              [&](const EAudioClip& entry) { return entry.m_strID == name; });
    return found == cache.end() ? nullptr : &*found;
}

}  // namespace

void AudioController::Init() {
    m_goAudioPrefab = ResourcesLoad::Load<platform::GameObject>(kTemplatePath);
    if (!m_goAudioPrefab)
        platform::Log::Error("sound-object template \"{}\" is missing: no sound plays",
                             kTemplatePath);
}

// Both effect types share one cache, so a clip loaded as type 2 is found again as type 4.
AudioClipCache* AudioController::CacheOf(int type) {
    switch (type) {
        case kMusic:
            return &m_dicSceneData;
        case kEffect:
        case kLoopEffect:
            return &m_dicEffectCache;
        case kStatic:
            return &m_dicStaticData;
        default:
            return nullptr;
    }
}

EAudioClip& AudioController::Store(AudioClipCache& cache, int type, const std::string& name,
                                   std::shared_ptr<platform::AudioClip> clip) {
    // A name already cached keeps its first clip and the new one is dropped, which keeps names
    // unique within a cache.
    if (EAudioClip* cached = FindEntry(cache, name)) return *cached;
    // Tested before the insert and only for effects: with m_iCacheCount at 10, ten entries may
    // grow to eleven, and the next new name cleans up first. The music and static caches have no
    // limit here.
    if ((type == kEffect || type == kLoopEffect) && int(cache.size()) > m_iCacheCount)
        CleanEffectCache();
    cache.push_back({name, std::move(clip), platform::WallClock::LocalSeconds()});
    return cache.back();
}

EAudioClip* AudioController::GetAudioClip(const std::string& name, const std::string& folder,
                                          int type) {
    AudioClipCache* cache = CacheOf(type);
    if (!cache) return nullptr;
    // The name alone is the key, so folder matters only on the first load.
    if (EAudioClip* cached = FindEntry(*cache, name)) return cached;
    // A failed load is cached too, with a null clip, so the resource is not asked for again while
    // the entry lives.
    return &Store(*cache, type, name, ResourcesLoad::Load<platform::AudioClip>(folder + name));
}

void AudioController::CleanEffectCache() {
    std::int64_t now = platform::WallClock::LocalSeconds();
    auto oldest = std::min_element(m_dicEffectCache.begin(), m_dicEffectCache.end(),
                                   [](const EAudioClip& a, const EAudioClip& b) {
                                       return a.m_iLastPlayTime < b.m_iLastPlayTime;
                                   });
    // Copied by value, because erase_if moves entries while the predicate runs and an iterator to
    // the oldest could then stand for another one.
    std::string oldestName = oldest == m_dicEffectCache.end() ? "" : oldest->m_strID;
    std::erase_if(m_dicEffectCache, [&](const EAudioClip& entry) {
        // With m_iExpireTime at 120, an entry last played at second 1000 goes from second 1120 on.
        // The oldest goes whatever its age, so a cache full of fresh clips still shrinks.
        return now - entry.m_iLastPlayTime >= m_iExpireTime || entry.m_strID == oldestName;
    });
}

platform::Ref<AudioObject> AudioController::Play(const std::string& name, const std::string& folder,
                                                 int type, float volume, bool loop, bool single) {
    PruneDestroyed();
    int copies = 0;
    for (const platform::Ref<AudioObject>& listed : m_lstPlayerlist) {
        if (listed->Name() != name) continue;
        // The first match ends the loop with copies still 0, so the limit does not apply to a
        // single play.
        if (single) {
            listed->Stop();
            break;
        }
        // Refuses only past the limit: with m_iComCacheCount at 20, twenty listed copies still let
        // one more start, and twenty-one refuse it.
        if (++copies > m_iComCacheCount) return nullptr;
    }
    EAudioClip* entry = GetAudioClip(name, folder, type);
    std::shared_ptr<platform::AudioClip> clip;
    if (entry) {
        // Renews the age that CleanEffectCache compares. The clip is then shared out of the entry,
        // so a later clean-up gives up only the cache's hold on it.
        entry->m_iLastPlayTime = platform::WallClock::LocalSeconds();
        clip = entry->m_audioData;
    }
    return Start(name, type, std::move(clip), volume, loop, 0);
}

platform::Ref<AudioObject> AudioController::Start(const std::string& name, int type,
                                                  std::shared_ptr<platform::AudioClip> clip,
                                                  float volume, bool loop, float delay) {
    if (!m_goAudioPrefab) return nullptr;
    platform::SpawnPool& pool = platform::SpawnPool::Named(AudioObject::kPoolName);
    platform::GameObject* root = pool.Root();
    if (!root) return nullptr;
    // A scene switch must not take the pool's objects while they play.
    if (!root->DontDestroyOnLoad()) root->SetDontDestroyOnLoad(true);
    m_isInit = true;

    platform::GameObject* object = pool.Spawn(*m_goAudioPrefab);
    AudioObject* audio = object ? object->GetComponent<AudioObject>() : nullptr;
    if (!audio) {
        platform::Log::Error("\"{}\" has no AudioObject: sound \"{}\" does not play", kTemplatePath,
                             name);
        // Handed back, or the unusable object would stay out of the pool.
        if (object) pool.Despawn(*object);
        return nullptr;
    }
    // The handle reads null once its listener is destroyed, so the first play after that looks up
    // the listener of the active scene.
    if (!m_audiolistener) {
        platform::Scene* scene = platform::SceneLoading::Active();
        m_audiolistener = scene ? platform::AudioListener::Find(*scene) : nullptr;
    }
    object->GetTransform().SetPosition(m_audiolistener ? m_audiolistener->GetTransform().Position()
                                                       : glm::vec3(0));
    // A pooled object may have played another sound before, so its type, loop flag and clip are
    // set before Play.
    audio->audioType = type;
    audio->SetLoop(loop);
    audio->SetClip(std::move(clip));
    audio->Play(volume, delay);

    // Unlist compares addresses, so an ended sound takes out its own entry and leaves other copies
    // of the same name listed.
    audio->m_completelyPlayedDelegate = [](AudioObject& ended) { Instance().Unlist(ended); };
    m_lstPlayerlist.push_back(audio);
    object->SetName(name);
    return audio;
}

bool AudioController::IsListed(const AudioObject& audio) const {
    return std::any_of(
        m_lstPlayerlist.begin(), m_lstPlayerlist.end(),
        [&](const platform::Ref<AudioObject>& listed) { return listed.Get() == &audio; });
}

AudioObject* AudioController::FindListed(const std::string& name) {
    PruneDestroyed();
    for (const platform::Ref<AudioObject>& listed : m_lstPlayerlist)
        if (listed->Name() == name) return listed.Get();
    return nullptr;
}

void AudioController::Unlist(const AudioObject& audio) {
    std::erase_if(m_lstPlayerlist,
                  [&](const platform::Ref<AudioObject>& listed) { return listed.Get() == &audio; });
}

void AudioController::PruneDestroyed() {
    std::erase_if(m_lstPlayerlist, [](const platform::Ref<AudioObject>& listed) {
        // An object whose destruction is requested counts as gone already, although its handle
        // still reads non-null.
        return !listed || listed->GetGameObject().DestroyRequested();
    });
}

void AudioController::StopAudio(AudioObject& audio) {
    audio.Stop();
    audio.Release();
    Unlist(audio);
}

void AudioController::StopAudio(const std::string& name) {
    PruneDestroyed();
    // Collected first, because StopAudio(AudioObject&) erases from m_lstPlayerlist, which would
    // break a loop running over it.
    std::vector<platform::Ref<AudioObject>> named;
    for (const platform::Ref<AudioObject>& listed : m_lstPlayerlist)
        if (listed->Name() == name) named.push_back(listed);
    for (const platform::Ref<AudioObject>& audio : named)
        StopAudio(*audio);
}

void AudioController::StopAudio(const AudioResourceData& audio) {
    AudioObject* listed = FindListed(audio.m_strID);
    if (listed && listed->IsPlaying()) StopAudio(*listed);
}

bool AudioController::IsPlaying(const AudioResourceData& audio) {
    AudioObject* listed = FindListed(audio.m_strID);
    return listed && listed->IsPlaying();
}

void AudioController::PlayAudio(AudioResourceData& audio, float volume) {
    audio.m_fVolume = volume;
    // A bundle load calls back later, when the caller's row may be changed or gone, so the
    // callback works on a copy. The copy is taken after m_fVolume is set so that it carries the
    // new volume.
    AudioResourceData row = audio;
    AudioClipLoader::LoadAudioClip(
        audio.m_strResourcePath,
        [row](std::shared_ptr<platform::Asset> asset, const std::any&) {
            AudioController& self = Instance();
            AudioClipCache* cache = self.CacheOf(row.m_iType);
            if (!cache) {
                platform::Log::Write(
                    platform::LogLevel::Error,
                    "type:" + std::to_string(row.m_iType) + "no find: id: " + row.m_strID);
                return;
            }
            // An asset that is not an AudioClip becomes null in the cast and is cached without a
            // clip.
            EAudioClip& entry = self.Store(*cache, row.m_iType, row.m_strID,
                                           std::dynamic_pointer_cast<platform::AudioClip>(asset));
            entry.m_iLastPlayTime = platform::WallClock::LocalSeconds();
            self.Start(row.m_strID, row.m_iType, entry.m_audioData, row.m_fVolume, false,
                       row.m_fDelay);
        },
        {});
}

void AudioController::SetEffectVolume(float volume) {
    PruneDestroyed();
    for (const platform::Ref<AudioObject>& listed : m_lstPlayerlist)
        if (listed->audioType != kMusic && listed->IsPlaying()) listed->SetVolume(volume);
}

void AudioController::StopAllEffect() {
    PruneDestroyed();
    for (const platform::Ref<AudioObject>& listed : m_lstPlayerlist)
        if (listed->audioType != kMusic) listed->Stop();
}

void AudioController::ClearSceneAudio() {
    PruneDestroyed();
    for (const platform::Ref<AudioObject>& listed : m_lstPlayerlist) {
        listed->Stop();
        listed->Release();
    }
    // Emptied in one go after the loop, since unlisting inside it would disturb the iteration.
    // Effect and static clips stay cached.
    m_lstPlayerlist.clear();
    m_dicSceneData.clear();
}

}  // namespace Engine
