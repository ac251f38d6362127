/*
 * Keeps time for sounds without playing them, and remembers each voice's volume so that it can be
 * read back. Play stores an end time on a clock that Now advances from the frame time. Find is the
 * shared lookup, and it removes a one-shot voice that has reached its end, so even a query can
 * change the map.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/Time.h"
#include "platform/resources/AudioClip.h"

#include <algorithm>

namespace platform {

double NullAudioDevice::Now() {
    double reading = Time::RealtimeSinceStartup();
    // A reading lower than the last means the frame clock restarted, so the whole reading is new
    // time. Readings of 5, 7 and then 1 add 2 and then 1.
    m_now += reading >= m_lastReading ? reading - m_lastReading : reading;
    m_lastReading = reading;
    return m_now;
}

// The pointer refers into the map and must not be kept past a call that may erase the voice.
NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    auto found = m_voices.find(voice);
    if (found == m_voices.end()) return nullptr;
    if (!found->second.loop && Now() >= found->second.end - Time::kDueTolerance) {
        m_voices.erase(found);
        return nullptr;
    }
    return &found->second;
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    double now = Now();
    // Voices nobody asks about again would otherwise stay in the map, so each start clears out the
    // finished ones.
    std::erase_if(m_voices, [now](const auto& entry) {
        return !entry.second.loop && now >= entry.second.end - Time::kDueTolerance;
    });
    VoiceId id = m_next++;
    m_voices[id] = Voice{now + clip.Length(), loop, std::clamp(volume, 0.0f, 1.0f)};
    return id;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) {
    return Find(voice) != nullptr;
}

void NullAudioDevice::Stop(VoiceId voice) {
    m_voices.erase(voice);
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) found->volume = std::clamp(volume, 0.0f, 1.0f);
}

// An ended or unknown voice reads 0, the same as a muted one.
float NullAudioDevice::Volume(VoiceId voice) {
    Voice* found = Find(voice);
    return found ? found->volume : 0.0f;
}

}  // namespace platform
