// The sound output every AudioSource plays on: SDL2_mixer in the real game, a null device that
// only keeps time headless and in tests. One device is current at a time; the null one until
// OpenAudioDevice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class AudioClip;

// One playing sound of a device; 0 is no voice.
using VoiceId = std::uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip at volume (0..1), once or looping. 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // A voice that ended or was stopped is not playing; unknown voices are ignored everywhere.
    virtual bool IsPlaying(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // For the log: which output this is.
    virtual std::string Name() const = 0;

    // The current device; the null device until another is installed.
    static AudioDevice& Current();
    // Makes device the current one (null: back to a fresh null device). Voices of the device it
    // replaces end with it.
    static void Install(std::unique_ptr<AudioDevice> device);
    // Counts installs, so a voice id kept from an earlier device is known to be stale.
    static std::uint64_t Generation();
};

// Opens the sound card through SDL2_mixer; where there is none, SDL's dummy driver (which mixes
// and keeps time); where that fails too, the null device. Never fails; logs what it chose.
void OpenAudioDevice();
// Back to the null device, closing the mixer (before exit).
void CloseAudioDevice();

}  // namespace platform
