// A sound source on a scene object: plays its clip on the current audio device, once or looping,
// at a volume on the 0..1 scale (larger values play at full volume). Deactivating or destroying
// its object stops it.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/resources/AudioClip.h"
#include "platform/scene/Component.h"

#include <memory>

namespace platform {

class ComponentRegistry;

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy gets the clip and settings, not the playing sound.
    AudioSource(const AudioSource& other);
    static void Register(ComponentRegistry& registry);

    // Shared with the resource cache and the callers that loaded it; null: nothing to play.
    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // A new clip stops the sound playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    // Clamped to 0..1; a playing sound changes at once.
    void SetVolume(float volume);

    // Starts the clip from its beginning (a sound playing stops first). Without a clip nothing
    // plays.
    void Play();
    // Starts after delay seconds of unscaled time; counts as playing while it waits.
    void PlayDelayed(float delay);
    void Stop();
    bool IsPlaying() const;

protected:
    // Every frame: a delayed start falls due.
    void Update() override;
    // Each time the object is deactivated or destroyed: the sound stops.
    void OnDisable() override;

private:
    void Begin();

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    VoiceId m_voice = 0;
    std::uint64_t m_generation = 0;  // the device the voice belongs to
    float m_delay = -1;              // seconds to a delayed start; negative: none pending
};

}  // namespace platform
