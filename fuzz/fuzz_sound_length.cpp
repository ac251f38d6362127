// The sound length readers over WAV and Ogg bytes: a finite length of 0 or more, or a reason.
#include "platform/resources/AudioClip.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (auto* reader : {&platform::WavLength, &platform::OggLength}) {
        platform::Result<double> length = reader(bytes);
        if (length.Ok() ? !std::isfinite(length.Value()) || length.Value() < 0
                        : length.Error().empty())
            std::abort();
    }
    return 0;
}
