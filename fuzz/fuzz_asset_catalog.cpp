// The asset catalog "AssetsTotal.txt".
#include "engine/catalog/AssetImportData.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto catalog = Engine::ParseAssetImportData(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!catalog && error.empty()) std::abort();  // a refusal always says why
    return 0;
}
