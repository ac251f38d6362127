// Material files (.mat): read, or refused with a reason.
#include "platform/resources/Material.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto material = platform::Material::Read("fuzz.mat", text);
    if (!material.Ok() && material.Error().empty()) std::abort();
    return 0;
}
