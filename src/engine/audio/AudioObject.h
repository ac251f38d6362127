// A pooled sound object: a scene component beside the engine's sound source on each copy of the
// "Audio/GameAudio" template. It plays one sound and, once the sound has ended, reports it and
// goes back to the pool.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ComponentRegistry;
}

namespace Engine {

class AudioObject;
// Called with the object whose sound has ended, just before it goes back to the pool.
using AudioEventDelegate = std::function<void(AudioObject&)>;

class AudioObject : public platform::Component {
public:
    // The pool every sound object comes from and returns to.
    static constexpr const char* kPoolName = "AudioManager";

    static void Register(platform::ComponentRegistry& registry);

    const std::string& Name() const;
    void SetClip(std::shared_ptr<platform::AudioClip> clip);
    void SetLoop(bool loop);
    // Sets the volume and plays at once, or after delay seconds when delay is not 0.
    void Play(float volume, float delay);
    // Stops the source only if it is playing; the object goes back to the pool next frame.
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);
    // Clears the clip and hands the object back to the pool.
    void Release();

    AudioEventDelegate m_completelyPlayedDelegate;
    platform::Ref<platform::AudioSource> m_asAudioSoure;
    int audioType = 0;

protected:
    // Once: finds the sound source on the same object.
    void Awake() override;
    // Every frame: a sound that is not playing has ended; report it and release the object.
    void Update() override;
};

}  // namespace Engine
