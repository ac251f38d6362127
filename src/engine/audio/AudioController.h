// The sound player below AudioManager: caches clips by name, limits the copies of one sound that
// play at once and plays each sound on its own pooled AudioObject. Main thread only.
//
// Audio types: 1 background music, 2 effect, 3 static sound, 4 looping effect. The type picks the
// cache and marks music, which the operations on all effects skip.
#pragma once

#include "engine/audio/AudioObject.h"
#include "engine/audio/AudioResourceData.h"
#include "platform/audio/AudioListener.h"
#include "platform/resources/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "util/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A cached clip; m_audioData is null when the resource is missing (it then plays silently).
struct EAudioClip {
    std::string m_strID;
    std::shared_ptr<platform::AudioClip> m_audioData;
    std::int64_t m_iLastPlayTime = 0;  // local wall-clock seconds of the load or the last play
};

// Entries in the order they were added.
using AudioClipCache = std::vector<EAudioClip>;

class AudioController : public Util::Singleton<AudioController> {
public:
    enum AudioType { kMusic = 1, kEffect = 2, kStatic = 3, kLoopEffect = 4 };

    // Plays folder + name on a pooled object: null when more than mComCacheCount copies of it
    // are playing, when the sound-object template is missing or when no scene runs. With single
    // set, the first playing copy stops instead of counting. The object is the pool's; the handle
    // reads null once it is destroyed.
    platform::Ref<AudioObject> Play(const std::string& name, const std::string& folder, int type,
                                    float volume, bool loop, bool single);
    // The cached clip of that name, loaded and cached on first request; null for a type outside
    // 1..4. Valid until the next fetch.
    EAudioClip* GetAudioClip(const std::string& name, const std::string& folder, int type);

    // Stops, releases and unlists the object.
    void StopAudio(AudioObject& audio);
    // The same for every listed object of that name.
    void StopAudio(const std::string& name);
    // The first listed object named after the row, if it is playing.
    void StopAudio(const AudioResourceData& audio);
    bool IsPlaying(const AudioResourceData& audio);
    // Keeps volume in the row, loads its clip (from a bundle when the catalog holds the path,
    // else from the resources), caches it under the row's id and plays it after the row's delay.
    void PlayAudio(AudioResourceData& audio, float volume);

    // On every playing object that is not music.
    void SetEffectVolume(float volume);
    void StopAllEffect();
    // Stops and releases every listed object and empties the music cache.
    void ClearSceneAudio();

    // Listed objects that are playing (or stopped this frame), in start order.
    const std::vector<platform::Ref<AudioObject>>& PlayerList() const { return m_lstPlayerlist; }
    bool IsListed(const AudioObject& audio) const;
    const AudioClipCache& EffectCache() const { return m_dicEffectCache; }
    const AudioClipCache& StaticCache() const { return m_dicStaticData; }
    const AudioClipCache& SceneCache() const { return m_dicSceneData; }

    int mExpireTime() const { return m_iExpireTime; }
    void mExpireTime(int seconds) { m_iExpireTime = seconds; }
    int mCacheCount() const { return m_iCacheCount; }
    void mCacheCount(int count) { m_iCacheCount = count; }
    int mComCacheCount() const { return m_iComCacheCount; }
    void mComCacheCount(int count) { m_iComCacheCount = count; }

private:
    friend class Util::Singleton<AudioController>;
    AudioController() = default;
    // Loads the sound-object template "Audio/GameAudio".
    void Init() override;

    AudioClipCache* CacheOf(int type);
    // The entry of name in its cache, adding clip under it when there is none (after a clean-up
    // of a full effect cache).
    EAudioClip& Store(AudioClipCache& cache, int type, const std::string& name,
                      std::shared_ptr<platform::AudioClip> clip);
    // Drops expired effect clips and the least recently played one.
    void CleanEffectCache();
    // Steps 3 to 5 of a play: a pooled object with the clip, listed and playing.
    platform::Ref<AudioObject> Start(const std::string& name, int type,
                                     std::shared_ptr<platform::AudioClip> clip, float volume,
                                     bool loop, float delay);
    AudioObject* FindListed(const std::string& name);
    void Unlist(const AudioObject& audio);
    void PruneDestroyed();

    AudioClipCache m_dicEffectCache;
    AudioClipCache m_dicStaticData;
    AudioClipCache m_dicSceneData;
    std::vector<platform::Ref<AudioObject>> m_lstPlayerlist;
    platform::Ref<platform::AudioListener> m_audiolistener;
    // Held for the whole run: the pool's copies refer to it.
    std::shared_ptr<platform::GameObject> m_goAudioPrefab;
    int m_iExpireTime = 120;
    int m_iCacheCount = 10;
    int m_iComCacheCount = 20;
    bool m_isInit = false;
};

}  // namespace Engine
