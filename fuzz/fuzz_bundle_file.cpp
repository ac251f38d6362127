// Bundle bytes as a loader reads them: unscrambled when marked, passed through otherwise.
#include "FuzzSettings.h"
#include "engine/toolbox/SystemManager.h"

#include <cstdlib>

// Checks DecryptBundleFile against a second calculation of its result: marked input loses its
// four-byte mark and has the rest XORed with the bundle_key_byte of the fuzz settings, and other
// input comes back unchanged.
CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> input(data, data + size);
    auto output = Engine::SystemManager::DecryptBundleFile(input);
    bool marked = size >= 4 && std::equal(data, data + 4, "WZMB");
    if (marked) {
        if (output.size() != size - 4) std::abort();
        for (std::size_t i = 0; i < output.size(); ++i)
            if ((output[i] ^ 0x5C) != data[i + 4]) std::abort();
    } else if (output != input) {
        std::abort();
    }
    return 0;
}
