// Material files (.mat): read, or refused with a reason.
#include "platform/resources/Material.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!platform::Material::Read("fuzz.mat", text, error) && error.empty()) std::abort();
    return 0;
}
