// The asset catalog "AssetsTotal.txt".
#include "engine/catalog/AssetImportData.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto catalog =
        Engine::ParseAssetImportData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!catalog.Ok() && catalog.Error().empty()) std::abort();  // a refusal always says why
    return 0;
}
