/*
 * Plays sounds through function pointers into the mixer library, which Open loads before it starts
 * SDL's audio and builds the device. Play decodes a file on first use, starts it on a free channel
 * and returns an id made of a serial and that channel's number. The other voice calls turn the id
 * back into a channel through m_owners and do nothing once a later sound has taken it over.
 * Decoded chunks stay in memory until the device is destroyed.
 */
#include "platform/audio/detail/MixerAudioDevice.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/resources/AudioClip.h"
#include "platform/storage/ReadWholeFile.h"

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
// A sound is decoded whole into memory; a bigger file is a mistake.
constexpr std::uintmax_t kMaxSoundBytes = 256ull << 20;

int MixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 2.0 is clamped to 128.
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer library is opened with the first device rather than at start: a headless run plays
// no sound, and the library brings thirteen others (a synthesizer, a sound server, gobject).
struct MixerCalls {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
};

const MixerCalls* g_mixer = nullptr;

// Valid only after LoadMixer has succeeded; Open sees to that before it constructs a device.
const MixerCalls& Mixer() {
    return *g_mixer;
}

Result<void> LoadMixer() {
    if (g_mixer) return {};
#ifdef __EMSCRIPTEN__
    // A page has no libraries to open: the mixer is linked in.
    static const MixerCalls linked{&Mix_OpenAudio,   &Mix_CloseAudio, &Mix_AllocateChannels,
                                   &Mix_LoadWAV_RW,  &Mix_FreeChunk,  &Mix_PlayChannelTimed,
                                   &Mix_HaltChannel, &Mix_Playing,    &Mix_Volume};
    g_mixer = &linked;
    return {};
#else
    constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
    Result<SharedLibrary> opened = SharedLibrary::Open(kLibrary);
    if (!opened.Ok()) return Fail(opened.Error());
    SharedLibrary& library = opened.Value();
    static MixerCalls calls;
    library.Bind(calls.OpenAudio, "Mix_OpenAudio");
    library.Bind(calls.CloseAudio, "Mix_CloseAudio");
    library.Bind(calls.AllocateChannels, "Mix_AllocateChannels");
    library.Bind(calls.LoadWAV_RW, "Mix_LoadWAV_RW");
    library.Bind(calls.FreeChunk, "Mix_FreeChunk");
    library.Bind(calls.PlayChannelTimed, "Mix_PlayChannelTimed");
    library.Bind(calls.HaltChannel, "Mix_HaltChannel");
    library.Bind(calls.Playing, "Mix_Playing");
    library.Bind(calls.Volume, "Mix_Volume");
    if (Result<void> bound = library.Bound(); !bound.Ok()) return Fail(bound.Error());
    // Set only after every function is bound, so a failed attempt leaves it null and the next Open
    // tries again.
    g_mixer = &calls;
    return {};
#endif
}

}  // namespace

Result<std::unique_ptr<MixerAudioDevice>> MixerAudioDevice::Open(const std::string& driver) {
    if (Result<void> loaded = LoadMixer(); !loaded.Ok()) return Fail(loaded.Error());
    // SDL reads the hint while the audio subsystem starts, so it has to be set before that call.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.empty() ? nullptr : driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(SDL_GetError());
    if (Mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The error text is taken before the subsystem is shut down. Mix_GetError is a macro for
        // SDL_GetError and needs no bound pointer.
        Failure failure = Fail(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failure;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(current ? current : driver));
}

MixerAudioDevice::MixerAudioDevice(std::string driver) : m_driver(std::move(driver)) {
    // AllocateChannels returns the number it really provided, which keeps m_owners at one entry
    // per channel.
    m_owners.assign(Mixer().AllocateChannels(kFirstChannels), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    // -1 halts all channels; this comes first because a playing channel reads from the chunks
    // freed below.
    Mixer().HaltChannel(-1);
    for (auto& [file, chunk] : m_chunks)
        if (chunk) Mixer().FreeChunk(chunk);
    Mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudioDevice::Name() const {
    return "SDL2_mixer (" + m_driver + ")";
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    std::string file = clip.File().string();
    auto found = m_chunks.find(file);
    if (found != m_chunks.end()) return found->second;
    // The chunk holds the decoded samples: the file's bytes are not needed after.
    FileRead read = ReadWholeFile(clip.File(), kMaxSoundBytes);
    Mix_Chunk* chunk = nullptr;
    if (read.status != FileRead::Status::Read) {
        Log::Error("sound \"{}\" cannot be read from {}", clip.Path(), file);
    } else {
        // The stream reads straight from read.text, which must stay alive until decoding ends; the
        // final 1 makes the mixer close the stream.
        chunk = Mixer().LoadWAV_RW(SDL_RWFromConstMem(read.text.data(), int(read.text.size())), 1);
        if (!chunk) Log::Error("sound \"{}\" does not decode: {}", clip.Path(), Mix_GetError());
    }
    // A failure is stored too, as null: the error is logged once, and later plays of that file
    // return 0 without reading it again.
    m_chunks.emplace(file, chunk);
    return chunk;
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // The first -1 asks for any free channel, loops of -1 repeat endlessly while 0 plays once, and
    // the last -1 sets no time limit.
    int channel = Mixer().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 && int(m_owners.size()) < kMostChannels) {
        // When all channels are busy their number doubles, 32 to 64 and so on up to 512; beyond
        // that a sound is dropped and its voice is 0.
        m_owners.resize(Mixer().AllocateChannels(int(m_owners.size()) * 2), 0);
        channel = Mixer().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0 || channel >= int(m_owners.size())) return 0;
    // A channel keeps the volume of its previous sound, so it is set at each start.
    Mixer().Volume(channel, MixerVolume(volume));
    // Serial 3 on channel 5 gives 3 * 65536 + 5 = 196613. The serial is raised before use, so the
    // first id already differs from 0, the value for no voice.
    VoiceId voice = (++m_serial << kChannelBits) | VoiceId(channel);
    m_owners[channel] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    // The mask recovers the channel, 196613 giving 5; the owner check then rejects the id if
    // channel 5 has been stopped or started again since.
    int channel = int(voice & ((VoiceId(1) << kChannelBits) - 1));
    return channel < int(m_owners.size()) && m_owners[channel] == voice ? channel : -1;
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) {
    int channel = ChannelOf(voice);
    // A sound that ends by itself stays in m_owners, so the mixer has to be asked as well.
    return channel >= 0 && Mixer().Playing(channel);
}

void MixerAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mixer().HaltChannel(channel);
    m_owners[channel] = 0;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mixer().Volume(channel, MixerVolume(volume));
}

}  // namespace platform
