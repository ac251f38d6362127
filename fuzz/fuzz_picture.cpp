// Pictures as the resource folder and downloads hand them over (PNG, and the other formats the
// decoder knows): decoded within the pixel and byte limits, or refused with a reason.
#include "FuzzSettings.h"
#include "platform/resources/Texture.h"

#include <cstdlib>
#include <string>
#include <string_view>

CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = platform::Texture::Read("fuzz.png", bytes);
    if (!read.Ok()) {
        if (read.Error().empty()) std::abort();
        return 0;
    }
    const auto& picture = read.Value();
    long long pixels = static_cast<long long>(picture->Width()) * picture->Height();
    if (picture->Width() < 1 || picture->Height() < 1 || pixels > kFuzzPictureMaxPixels ||
        picture->Pixels().size() != static_cast<std::size_t>(pixels) * 4)
        std::abort();
    return 0;
}
