#include "platform/audio/AudioDevice.h"

#include "platform/Log.h"
#include "platform/audio/detail/MixerAudioDevice.h"
#include "platform/audio/detail/NullAudioDevice.h"

namespace platform {
namespace {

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
    std::string error;
    std::unique_ptr<AudioDevice> device = MixerAudioDevice::Open("", error);
    if (!device) {
        Log::Warning("no sound device ({}): trying SDL's dummy audio driver", error);
        device = MixerAudioDevice::Open("dummy", error);
    }
    if (!device) Log::Warning("no audio mixer ({}): sounds play silently", error);
    AudioDevice::Install(std::move(device));
    Log::Info("audio: {}", AudioDevice::Current().Name());
}

void CloseAudioDevice() {
    AudioDevice::Install(nullptr);
}

}  // namespace platform
