// bundle-tool: the build pipeline's side of asset bundles (docs/bundle-format.md).
//   pack DIR OUT.u3d [--main NAME] [--depends A,B]   every file under DIR as a member
//   manifest DIR OUT                                  the folder manifest of the bundles under DIR
//   list BUNDLE                                       member names, one a line
//   extract BUNDLE DIR                                members as files under DIR
//   scramble SRC DST | unscramble SRC DST             the 4-byte marker and the key byte
// The key byte is the setting "bundle_key_byte" (resources beside the tool, or the environment
// variable CRITTER_TOWER_BUNDLE_KEY_BYTE).
#include "engine/SystemManager.h"
#include "platform/ReplaceFile.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundlePacker.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace SM = Engine::SystemManager;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: bundle-tool pack DIR OUT.u3d [--main NAME] [--depends A,B]\n"
                 "       bundle-tool manifest DIR OUT\n"
                 "       bundle-tool list BUNDLE\n"
                 "       bundle-tool extract BUNDLE DIR\n"
                 "       bundle-tool scramble|unscramble SRC DST\n");
    return 2;
}

std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

// Whole or not at all, so rewriting a file in place never loses it.
bool WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    if (platform::ReplaceFile(path, {bytes}, error)) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
}

std::string_view View(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool Marked(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= SM::m_EncryptSign.size() &&
           View(bytes).substr(0, SM::m_EncryptSign.size()) == SM::m_EncryptSign;
}

std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        if (comma != 0) parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

// A bundle file, unscrambled first when it carries the marker.
std::shared_ptr<platform::AssetBundle> OpenBundle(const char* path) {
    auto bytes = ReadAll(path);
    if (!bytes) return nullptr;
    if (Marked(*bytes)) {
        if (!SM::BundleKeyByte()) {
            std::fprintf(stderr, "the setting bundle_key_byte is missing or not 0-255\n");
            return nullptr;
        }
        *bytes = SM::DecryptBundleFile(std::move(*bytes));
    }
    std::string error;
    auto bundle = platform::AssetBundle::LoadFromMemory(std::move(*bytes), error);
    if (!bundle) std::fprintf(stderr, "%s: %s\n", path, error.c_str());
    return bundle;
}

int Pack(int argc, char** argv) {
    if (argc < 4) return Usage();
    platform::BundleDef def;
    for (int i = 4; i < argc; i += 2) {
        std::string_view option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--main") {
            def.mainAsset = argv[i + 1];
        } else if (option == "--depends") {
            def.dependencies = SplitCommas(argv[i + 1]);
        } else {
            return Usage();
        }
    }
    std::string error;
    auto members = platform::ReadBundleFolder(argv[2], error);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (members) {
        def.members = std::move(*members);
        bytes = platform::PackBundle(def, error);
    }
    if (!bytes) {
        std::fprintf(stderr, "cannot pack %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    if (!WriteAll(argv[3], View(*bytes))) return 1;
    std::printf("packed %zu members, %zu bytes, to %s\n", def.members.size(), bytes->size(),
                argv[3]);
    return 0;
}

int Manifest(const char* folder, const char* destination) {
    platform::AssetBundleManifest::DirectDependencies direct;
    std::error_code code;
    for (std::filesystem::recursive_directory_iterator walk(folder, code), end;
         !code && walk != end; walk.increment(code)) {
        if (!walk->is_regular_file() || walk->path().extension() != ".u3d") continue;
        auto bundle = OpenBundle(walk->path().c_str());
        if (!bundle) return 1;
        direct[walk->path().lexically_relative(folder).generic_string()] = bundle->Dependencies();
    }
    if (code) {
        std::fprintf(stderr, "cannot read folder %s: %s\n", folder, code.message().c_str());
        return 1;
    }
    if (!WriteAll(destination, View(platform::PackManifestBundle(direct)))) return 1;
    std::printf("manifest of %zu bundles written to %s\n", direct.size(), destination);
    return 0;
}

int List(const char* path) {
    auto bundle = OpenBundle(path);
    if (!bundle) return 1;
    for (const std::string& name : bundle->GetAllAssetNames())
        std::printf("%s\n", name.c_str());
    return 0;
}

int Extract(const char* path, const std::filesystem::path& folder) {
    auto bundle = OpenBundle(path);
    if (!bundle) return 1;
    std::vector<std::string> names = bundle->GetAllAssetNames();
    // A member name that could leave the folder refuses the whole bundle before anything is
    // written.
    for (const std::string& name : names) {
        if (!platform::IsRelativeMemberName(name)) {
            std::fprintf(stderr, "%s: member name refused (not a plain relative path): %s\n", path,
                         name.c_str());
            return 1;
        }
    }
    for (const std::string& name : names) {
        std::string error;
        std::optional<std::string> bytes = bundle->ReadMember(name, error);
        std::error_code code;
        std::filesystem::create_directories((folder / name).parent_path(), code);
        if (!bytes) {
            std::fprintf(stderr, "%s: %s\n", path, error.c_str());
            return 1;
        }
        if (!WriteAll(folder / name, *bytes)) return 1;
    }
    std::printf("extracted %zu members to %s\n", names.size(), folder.c_str());
    if (!bundle->mainAssetName().empty())
        std::printf("main asset: %s\n", bundle->mainAssetName().c_str());
    std::string depends;
    for (const std::string& dependency : bundle->Dependencies())
        depends += (depends.empty() ? "" : ",") + dependency;
    if (!depends.empty()) std::printf("depends: %s\n", depends.c_str());
    return 0;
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
    if (!WriteAll(destination, View(plain))) return 1;
    std::printf("%s %zu bytes to %s\n", marked ? "unscrambled" : "not scrambled; copied",
                plain.size(), destination);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string_view command = argv[1];
    if (command == "pack") return Pack(argc, argv);
    if (command == "list" && argc == 3) return List(argv[2]);
    if (argc != 4) return Usage();
    if (command == "manifest") return Manifest(argv[2], argv[3]);
    if (command == "extract") return Extract(argv[2], argv[3]);
    if (command == "scramble") return Scramble(argv[2], argv[3]);
    if (command == "unscramble") return Unscramble(argv[2], argv[3]);
    return Usage();
}
