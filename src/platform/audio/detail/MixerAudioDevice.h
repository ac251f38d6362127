// Sound output through SDL2_mixer: one mixer channel per voice, more channels when all are busy,
// each sound file decoded once.
#pragma once

#include "platform/Result.h"
#include "platform/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class MixerAudioDevice : public AudioDevice {
public:
    // Opens SDL's audio with the driver named (empty: SDL's own choice) and the mixer on it; fails
    // with the reason when either does.
    static Result<std::unique_ptr<MixerAudioDevice>> Open(const std::string& driver);
    ~MixerAudioDevice() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    bool IsPlaying(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    std::string Name() const override;

private:
    explicit MixerAudioDevice(std::string driver);
    // The channel a voice plays on while it owns it, or -1.
    int ChannelOf(VoiceId voice) const;
    Mix_Chunk* Chunk(const AudioClip& clip);

    std::string m_driver;
    std::vector<VoiceId> m_owners;               // per channel: the voice last started on it
    std::map<std::string, Mix_Chunk*> m_chunks;  // by file; null for a file that did not decode
    VoiceId m_serial = 0;
};

}  // namespace platform
