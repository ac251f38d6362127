// A device without output that still keeps time: a voice plays for its clip's length on the
// unscaled frame clock (Time::RealtimeSinceStartup), so whatever waits for a sound to end
// behaves as with a sound card.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <unordered_map>

namespace platform {

class NullAudioDevice : public AudioDevice {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    bool IsPlaying(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    // Nothing is heard, so there is no volume to keep.
    void SetVolume(VoiceId, float) override {}
    std::string Name() const override { return "null"; }

private:
    struct Voice {
        double end;  // device seconds; loops never end
        bool loop;
    };

    // Advances the device clock by the frame time passed since the last call. A frame clock that
    // starts again (a new frame loop) counts on from its new zero.
    double Now();

    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
    double m_now = 0;
    double m_lastReading = 0;
};

}  // namespace platform
