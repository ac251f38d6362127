// User-id tokens from outside; an accepted token's id must make a token that is accepted again.
#include "FuzzSettings.h"
#include "engine/toolbox/SystemManager.h"

#include <cstdlib>

CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string token(reinterpret_cast<const char*>(data), size);
    std::int32_t id = 0;
    if (!Engine::SystemManager::DecryptWebPID(token, id)) return 0;
    std::int32_t again = 0;
    if (!Engine::SystemManager::DecryptWebPID(Engine::SystemManager::EncryptWebPID(id), again) ||
        again != id)
        std::abort();
    return 0;
}
