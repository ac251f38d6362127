/*
 * Applies the GameSet volumes and the stop switch in front of AudioController. Each Play method
 * refuses while m_isStop is set, and the effect methods also refuse while m_toggleMusicEffect is 0
 * or less. Background music is kept in one handle, m_bgmAudio, which is read through Music() so
 * that music no longer listed counts as none. Effects are not tracked here: the caller keeps the
 * returned handle or stops them by name.
 */
#include "engine/audio/AudioManager.h"

#include "engine/audio/AudioController.h"
#include "engine/audio/GameSet.h"

namespace Engine {
namespace {

bool EffectsRefused() {
    // m_toggleMusicEffect is both switch and volume: 0 refuses the effect, 0.5 lets it play at
    // 0.5.
    return GameSet::m_toggleMusicEffect <= 0 || AudioManager::m_isStop;
}

}  // namespace

AudioObject* AudioManager::Music() {
    AudioObject* music = m_bgmAudio.Get();
    // A pooled object can outlive its sound, so a live handle is not enough: the music must also
    // be on the controller's list.
    if (music && !AudioController::Instance().IsListed(*music)) music = nullptr;
    if (!music) m_bgmAudio = nullptr;
    return music;
}

platform::Ref<AudioObject> AudioManager::PlayBGM(const std::string& name) {
    if (m_isStop) return nullptr;
    AudioController& controller = AudioController::Instance();
    if (AudioObject* music = Music()) {
        // Asking again for the running track leaves it undisturbed; one that is listed but silent
        // starts again on the same object at the current music volume.
        if (music->Name() == name) {
            if (!music->IsPlaying()) music->Play(GameSet::m_gameMusicVolume, 0);
            return music;
        }
        // The old track is stopped and released before the new one starts, so the two do not
        // overlap.
        controller.StopAudio(*music);
    }
    m_bgmAudio = controller.Play(name, kFolder, AudioController::kMusic, GameSet::m_gameMusicVolume,
                                 true, false);
    return m_bgmAudio;
}

void AudioManager::StopBGM() {
    if (AudioObject* music = Music()) AudioController::Instance().StopAudio(*music);
    m_bgmAudio = nullptr;
}

platform::Ref<AudioObject> AudioManager::PlayEffectAudio(const std::string& name, bool loop,
                                                         bool isSignle) {
    if (EffectsRefused()) return nullptr;
    return AudioController::Instance().Play(name, kFolder, AudioController::kEffect,
                                            GameSet::m_toggleMusicEffect, loop, isSignle);
}

platform::Ref<AudioObject> AudioManager::PlayEffectAudio(const std::string& name, bool loop,
                                                         float Volume, bool isSignle) {
    (void)Volume;
    return PlayEffectAudio(name, loop, isSignle);
}

platform::Ref<AudioObject> AudioManager::PlayLoopAudio(const std::string& name) {
    if (EffectsRefused()) return nullptr;
    return AudioController::Instance().Play(name, kFolder, AudioController::kLoopEffect,
                                            GameSet::m_toggleMusicEffect, false, false);
}

void AudioManager::PlayAudio(AudioResourceData& audio) {
    if (m_isStop) return;
    // The music volume is used whatever the row's type, and the controller writes it into the
    // caller's row.
    AudioController::Instance().PlayAudio(audio, GameSet::m_gameMusicVolume);
}

void AudioManager::StopAudio(const std::string& name) {
    AudioController::Instance().StopAudio(name);
}

void AudioManager::StopAudio(const AudioResourceData& audio) {
    AudioController::Instance().StopAudio(audio);
}

bool AudioManager::IsPlaying(const AudioResourceData& audio) {
    return AudioController::Instance().IsPlaying(audio);
}

void AudioManager::SetBGMVolume(float volume) {
    AudioObject* music = Music();
    if (!music) return;
    // Music that is listed but not playing is started again with the new volume; with no music at
    // all the call has no effect.
    if (music->IsPlaying())
        music->SetVolume(volume);
    else
        music->Play(volume, 0);
}

void AudioManager::SetEffectVolum(float volum) {
    AudioController::Instance().SetEffectVolume(volum);
}

void AudioManager::FadeOutBGM(float volume, float time) {
    (void)volume;
    (void)time;
}

}  // namespace Engine
