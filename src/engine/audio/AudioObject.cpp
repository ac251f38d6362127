/*
 * Drives the sound source that sits on the same scene object and returns the object to its pool
 * when the sound is over. Awake finds the source, the setters and Play act on it, and Update then
 * polls it every frame. A source that is not playing counts as ended, so an object must be given
 * its clip and started before its next Update, or it is released unheard.
 */
#include "engine/audio/AudioObject.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SpawnPool.h"

namespace Engine {

void AudioObject::Register(platform::ComponentRegistry& registry) {
    registry.Add<AudioObject>("AudioObject",
                              {platform::Field("audioType", &AudioObject::audioType)});
}

void AudioObject::Awake() {
    m_asAudioSoure = GetGameObject().GetComponent<platform::AudioSource>();
}

const std::string& AudioObject::Name() const {
    return GetGameObject().Name();
}

void AudioObject::SetClip(std::shared_ptr<platform::AudioClip> clip) {
    if (!m_asAudioSoure) {
        platform::Log::Error("m_asAudioSoure is null!");
        return;
    }
    m_asAudioSoure->SetClip(std::move(clip));
}

void AudioObject::SetLoop(bool loop) {
    if (m_asAudioSoure) m_asAudioSoure->SetLoop(loop);
}

void AudioObject::Play(float volume, float delay) {
    if (!m_asAudioSoure) return;
    m_asAudioSoure->SetVolume(volume);
    if (delay == 0)
        m_asAudioSoure->Play();
    else
        m_asAudioSoure->PlayDelayed(delay);
}

void AudioObject::Stop() {
    if (IsPlaying()) m_asAudioSoure->Stop();
}

bool AudioObject::IsPlaying() const {
    return m_asAudioSoure && m_asAudioSoure->IsPlaying();
}

void AudioObject::SetVolume(float volume) {
    if (m_asAudioSoure) m_asAudioSoure->SetVolume(volume);
}

void AudioObject::Release() {
    SetClip(nullptr);
    platform::SpawnPool::Named(kPoolName).Despawn(GetGameObject());
}

void AudioObject::Update() {
    if (IsPlaying()) return;
    // Runs before Release, which clears the clip, so the listener is called while the object is
    // still out of the pool.
    if (m_completelyPlayedDelegate) m_completelyPlayedDelegate(*this);
    Release();
}

}  // namespace Engine
