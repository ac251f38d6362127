// The bundle cache's download index "_Cachedata.txt" as it is read at start-up.
#include "engine/bundles/AssetDownFileRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto entries = Engine::AssetDownFileRecord::Parse(text);
    // Whatever is read back is what a rewrite would store.
    if (entries) {
        for (const auto& entry : *entries) {
            if (entry.m_strCode.size() > size || entry.m_strName.size() > size) std::abort();
        }
    }
    return 0;
}
