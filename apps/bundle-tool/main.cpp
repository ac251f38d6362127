// bundle-tool scramble|unscramble SRC DST: the build pipeline's side of bundle scrambling. The key
// byte is the setting "bundle_key_byte" (resources beside the tool, or the environment variable
// CRITTER_TOWER_BUNDLE_KEY_BYTE).
#include "engine/SystemManager.h"
#include "platform/ReplaceFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace SM = Engine::SystemManager;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: bundle-tool scramble|unscramble SRC DST\n");
    return 2;
}

std::optional<std::vector<std::uint8_t>> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return std::nullopt;
    }
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

bool Marked(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= SM::m_EncryptSign.size() &&
           std::string_view(reinterpret_cast<const char*>(bytes.data()),
                            SM::m_EncryptSign.size()) == SM::m_EncryptSign;
}

int Scramble(const char* source, const char* destination) {
    auto bytes = ReadAll(source);
    if (!bytes) return 1;
    int written = SM::EncryptBundleFile(source, destination, false);
    if (written < 0) return 1;
    if (bytes->size() > SM::m_EncryptSign.size() && Marked(*bytes)) {
        std::printf("%s is already scrambled; nothing written\n", source);
    } else {
        std::printf("wrote %d bytes to %s\n", written, destination);
    }
    return 0;
}

int Unscramble(const char* source, const char* destination) {
    auto bytes = ReadAll(source);
    if (!bytes) return 1;
    bool marked = Marked(*bytes);
    if (marked && !SM::BundleKeyByte()) {
        std::fprintf(stderr, "the setting bundle_key_byte is missing or not 0-255\n");
        return 1;
    }
    auto plain = SM::DecryptBundleFile(std::move(*bytes));
    // Whole or not at all, so unscrambling a file in place never loses it.
    std::string error;
    if (!platform::ReplaceFile(
            destination, {{reinterpret_cast<const char*>(plain.data()), plain.size()}}, error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", destination, error.c_str());
        return 1;
    }
    std::printf("%s %zu bytes to %s\n", marked ? "unscrambled" : "not scrambled; copied",
                plain.size(), destination);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    std::string_view command = argv[1];
    if (command == "scramble") return Scramble(argv[2], argv[3]);
    if (command == "unscramble") return Unscramble(argv[2], argv[3]);
    return Usage();
}
