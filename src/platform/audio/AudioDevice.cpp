#include "platform/audio/AudioDevice.h"

#include "platform/Log.h"
#include "platform/audio/detail/MixerAudioDevice.h"
#include "platform/audio/detail/NullAudioDevice.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

namespace platform {
namespace {

// SDL's own choice tries each sound system in turn. ALSA with no card under /dev/snd cannot open
// one, and failing it costs a tenth of a second at start-up (SDL waits for its device watcher to
// stop), so there the others are tried by name and ALSA is left out.
std::vector<std::string> DriversToTry() {
    if (SDL_getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd")) return {""};
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        std::string name = SDL_GetAudioDriver(i);
        // SDL's own choice never takes the dummy and disk drivers either.
        if (name != "alsa" && name != "dummy" && name != "disk") drivers.push_back(name);
    }
    return drivers;
}

std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

std::uint64_t g_generation = 0;

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *Slot();
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // The old device closes before the new one opens: both may be the mixer.
    Slot().reset();
    Slot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    ++g_generation;
}

std::uint64_t AudioDevice::Generation() {
    return g_generation;
}

void OpenAudioDevice() {
    std::string errors;
    std::unique_ptr<AudioDevice> device;
    for (const std::string& driver : DriversToTry()) {
        Result<std::unique_ptr<MixerAudioDevice>> opened = MixerAudioDevice::Open(driver);
        if (opened.Ok()) {
            device = std::move(opened).Value();
            break;
        }
        errors +=
            (errors.empty() ? "" : "; ") + (driver.empty() ? "" : driver + ": ") + opened.Error();
    }
    if (!device) {
        Log::Warning("no sound device ({}): trying SDL's dummy audio driver", errors);
        Result<std::unique_ptr<MixerAudioDevice>> opened = MixerAudioDevice::Open("dummy");
        if (opened.Ok())
            device = std::move(opened).Value();
        else
            Log::Warning("no audio mixer ({}): sounds play silently", opened.Error());
    }
    AudioDevice::Install(std::move(device));
    Log::Info("audio: {}", AudioDevice::Current().Name());
}

void CloseAudioDevice() {
    AudioDevice::Install(nullptr);
}

}  // namespace platform
