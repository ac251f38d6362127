/*
 * Runs one clip as a voice on the current audio device. Play and PlayDelayed stop the old sound,
 * then reach Begin at once or through Update when the delay has run down. A voice id is used only
 * while the stored generation equals the device's, because a replacement device may give the same
 * id to another sound.
 */
#include "platform/audio/AudioSource.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"

#include <algorithm>

namespace platform {

// Voice, generation and delay keep their defaults, so stopping the copy cannot silence the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), m_clip(other.m_clip), m_loop(other.m_loop), m_volume(other.m_volume) {}

void AudioSource::Register(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource", {
                                                 Field("loop", &AudioSource::m_loop),
                                                 Field("volume", &AudioSource::SetVolume),
                                             });
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // IsPlaying is also true during a pending delay; the voice is then 0, and Begin later passes
    // the stored volume.
    if (IsPlaying()) AudioDevice::Current().SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
    Stop();
    Begin();
}

void AudioSource::PlayDelayed(float delay) {
    Stop();
    if (delay <= 0) {
        Begin();
        return;
    }
    if (m_clip) m_delay = delay;
}

void AudioSource::Begin() {
    // Cleared before the clip check, so the countdown ends even when there is nothing to play.
    m_delay = -1;
    if (!m_clip) return;
    m_voice = AudioDevice::Current().Play(*m_clip, m_volume, m_loop);
    m_generation = AudioDevice::Generation();
}

void AudioSource::Stop() {
    m_delay = -1;
    if (m_voice != 0 && m_generation == AudioDevice::Generation())
        AudioDevice::Current().Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::IsPlaying() const {
    if (m_delay >= 0) return true;
    return m_voice != 0 && m_generation == AudioDevice::Generation() &&
           AudioDevice::Current().IsPlaying(m_voice);
}

void AudioSource::Update() {
    if (m_delay < 0) return;
    m_delay -= Time::UnscaledDeltaTime();
    if (m_delay <= Time::kDueTolerance) Begin();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform
