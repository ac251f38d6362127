/*
 * Plays clips on SDL2_mixer channels and hands out voice ids that stay tied to one sound. Open
 * starts SDL audio and then the mixer, and the destructor undoes both in reverse. Play records the
 * new id as its channel's owner, and the other calls go through ChannelOf, which turns an outdated
 * id into -1 so that they do nothing to a later sound.
 */
#include "platform/audio/detail/MixerAudioDevice.h"

#include "platform/Log.h"
#include "platform/resources/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 512;
// A voice id carries its channel in the low bits and a serial above them, so a channel reused by
// a later sound no longer answers for the earlier one.
constexpr int kChannelBits = 16;

// Scales 0..1 to the mixer's whole-number range: 0.5 of MIX_MAX_VOLUME, 128, gives 64.
int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const std::string& driver,
                                                         std::string& error) {
    // SDL reads the hint when the audio subsystem starts, so it has to be set first.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.empty() ? nullptr : driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // No device object exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(current ? current : driver));
}

MixerAudioDevice::MixerAudioDevice(std::string driver) : m_driver(std::move(driver)) {
    // The owner list takes its size from the channel count the mixer returns, not from the count
    // asked for.
    m_owners.assign(Mix_AllocateChannels(kFirstChannels), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop before their chunks are freed, and the chunks are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : m_chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudioDevice::Name() const {
    return "SDL2_mixer (" + m_driver + ")";
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    std::string file = clip.File().string();
    auto found = m_chunks.find(file);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("sound \"{}\" does not decode: {}", clip.Path(), Mix_GetError());
    // A failed decode is stored as null too, so a broken file is read and logged once, not at each
    // play.
    m_chunks.emplace(file, chunk);
    return chunk;
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // No channel was free. The count doubles from 32 through 64, 128 and 256 up to 512; beyond
    // that, Play returns 0 until a sound ends.
    if (channel < 0 && int(m_owners.size()) < kMostChannels) {
        m_owners.resize(Mix_AllocateChannels(int(m_owners.size()) * 2), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= int(m_owners.size())) return 0;
    // A channel keeps the volume of its previous sound, so each start sets it.
    Mix_Volume(channel, MixerVolume(volume));
    // The serial is raised first, so ids are never 0 here: the first sound, on channel 3, gets 1 *
    // 65536 + 3 = 65539.
    VoiceId voice = (++m_serial << kChannelBits) | VoiceId(channel);
    m_owners[channel] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    int channel = int(voice & ((VoiceId(1) << kChannelBits) - 1));
    return channel < int(m_owners.size()) && m_owners[channel] == voice ? channel : -1;
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) {
    int channel = ChannelOf(voice);
    // A sound that ended by itself still owns its channel until the next one starts there, so the
    // mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_owners[channel] = 0;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace platform
