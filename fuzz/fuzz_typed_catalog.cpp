// The typed asset manager's catalog: sections holding JSON lists as strings.
#include "engine/catalog/AssetData.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> repeated;
    auto catalog = Engine::ParseAssetDataCatalog(
        std::string_view(reinterpret_cast<const char*>(data), size), repeated);
    // A refusal must say why: an empty error counts as a failure.
    if (!catalog.Ok() && catalog.Error().empty()) std::abort();
    if (catalog.Ok()) {
        for (const auto& [key, record] : catalog.Value()) {
            // The map must file a record under the key the record itself reports, or a lookup and
            // the record would disagree.
            if (key != record->GetSaveKey()) std::abort();
        }
    }
    return 0;
}
