// The sound length readers over WAV and Ogg bytes: a finite length of 0 or more, or a reason.
#include "platform/resources/AudioClip.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (auto* reader : {&platform::WavLength, &platform::OggLength}) {
        std::string error;
        std::optional<double> length = reader(bytes, error);
        if (length ? !std::isfinite(*length) || *length < 0 : error.empty()) std::abort();
    }
    return 0;
}
