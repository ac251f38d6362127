/*
 * Stands in for a sound card by giving each voice an end time on the device's own clock. Play
 * stores now plus the clip length, and IsPlaying compares against it and forgets a voice that is
 * over.
 */
#include "platform/audio/detail/NullAudioDevice.h"

#include "platform/resources/AudioClip.h"
#include "platform/run/Time.h"

#include <algorithm>

namespace platform {
namespace {

bool Ended(bool loop, double end, double now) {
    return !loop && now >= end - Time::kDueTolerance;
}

}  // namespace

double NullAudioDevice::Now() {
    double reading = Time::RealtimeSinceStartup();
    // Readings of 10 and then 12 add 2; a following 0.5 means the frame clock restarted and adds
    // 0.5, so m_now does not run backwards.
    m_now += reading >= m_lastReading ? reading - m_lastReading : reading;
    m_lastReading = reading;
    return m_now;
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, float, bool loop) {
    double now = Now();
    // Drops ended voices that nobody asked about, which would otherwise pile up.
    std::erase_if(m_voices, [now](const auto& entry) {
        return Ended(entry.second.loop, entry.second.end, now);
    });
    VoiceId id = m_next++;
    m_voices[id] = Voice{now + clip.Length(), loop};
    return id;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) {
    auto found = m_voices.find(voice);
    if (found == m_voices.end()) return false;
    if (!Ended(found->second.loop, found->second.end, Now())) return true;
    m_voices.erase(found);
    return false;
}

void NullAudioDevice::Stop(VoiceId voice) {
    m_voices.erase(voice);
}

}  // namespace platform
