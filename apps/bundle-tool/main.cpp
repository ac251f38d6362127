// bundle-tool: the build pipeline's side of asset bundles (docs/bundle-format.md): packs,
// lists, extracts and scrambles them. --help says how.
#include "cli/ProgramLine.h"
#include "engine/toolbox/SystemManager.h"
#include "platform/ParseNumber.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/storage/ReplaceFile.h"

#include <CLI/CLI.hpp>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace SM = Engine::SystemManager;

namespace {

// A bundle of a few megabytes may unpack to gigabytes; extract stops short of this unless told.
constexpr std::uint64_t kExtractMostBytes = 256ull << 20;

// An empty file gives an empty vector; no value means that the file could not be opened, which is
// already printed.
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
    const platform::Result<void> written = platform::ReplaceFile(path, {bytes});
    if (written.Ok()) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), written.Error().c_str());
    return false;
}

// The view borrows the vector's bytes: the vector must stay alive and unchanged while the view is
// in use.
std::string_view View(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file shorter than the marker, an empty one included, is unmarked; one that holds the marker
// and nothing more counts as marked.
bool Marked(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= SM::m_EncryptSign.size() &&
           View(bytes).substr(0, SM::m_EncryptSign.size()) == SM::m_EncryptSign;
}

// Empty pieces are dropped and spaces kept: "a,,b" adds "a" and leaves ",b", the comma at 0 adds
// nothing, and "b" is added last. An empty text gives an empty list.
std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        if (comma != 0) parts.emplace_back(text.substr(0, comma));
        // npos + 1 wraps to 0, so going on would remove nothing and add the last piece for ever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

// A bundle file, unscrambled first when it carries the marker.
std::shared_ptr<platform::AssetBundle> OpenBundle(const char* path) {
    auto bytes = ReadAll(path);
    if (!bytes) return nullptr;
    // Asked for marked files alone, so that plain bundles open without the setting, and before the
    // opening, so that the message can name the setting.
    if (Marked(*bytes) && !SM::BundleKeyByte()) {
        std::fprintf(stderr, "the setting bundle_key_byte is missing or not 0-255\n");
        return nullptr;
    }
    // Hands the bytes over; *bytes must not be read after this, which is why the marker is looked
    // at above.
    auto bundle = SM::OpenBundle(std::move(*bytes));
    if (!bundle.Ok()) {
        std::fprintf(stderr, "%s: %s\n", path, bundle.Error().c_str());
        return nullptr;
    }
    return std::move(bundle).Value();
}

int Pack(const std::string& folder, const std::string& destination, platform::BundleDef def) {
    auto members = platform::ReadBundleFolder(folder);
    // Begins as the folder's failure and is replaced once the members are read, so that a bad
    // folder and a bad bundle share the one message below.
    platform::Result<std::vector<std::uint8_t>> bytes = platform::Fail(members.Error());
    if (members.Ok()) {
        def.members = std::move(members).Value();
        bytes = platform::PackBundle(def);
    }
    if (!bytes.Ok()) {
        std::fprintf(stderr, "cannot pack %s: %s\n", folder.c_str(), bytes.Error().c_str());
        return 1;
    }
    if (!WriteAll(destination, View(bytes.Value()))) return 1;
    std::printf("packed %zu members, %zu bytes, to %s\n", def.members.size(), bytes.Value().size(),
                destination.c_str());
    return 0;
}

// Maps each bundle's path under the folder to its dependencies, then packs the map. One bundle
// that does not open ends the command before anything is written.
int Manifest(const char* folder, const char* destination) {
    platform::AssetBundleManifest::DirectDependencies direct;
    std::error_code code;
    // Given an error code, the walk's steps set it instead of throwing. A failed step ends the
    // loop too, so code is looked at again afterwards to tell a broken walk from a finished one.
    for (std::filesystem::recursive_directory_iterator walk(folder, code), end;
         !code && walk != end; walk.increment(code)) {
        if (!walk->is_regular_file() || walk->path().extension() != ".u3d") continue;
        auto bundle = OpenBundle(walk->path().c_str());
        if (!bundle) return 1;
        // For the folder "out", "out/ui/a.u3d" gets the key "ui/a.u3d"; generic_string puts
        // forward slashes on any platform.
        direct[walk->path().lexically_relative(folder).generic_string()] = bundle->Dependencies();
    }
    if (code) {
        std::fprintf(stderr, "cannot read folder %s: %s\n", folder, code.message().c_str());
        return 1;
    }
    auto bytes = platform::PackManifestBundle(direct);
    if (!bytes.Ok()) {
        std::fprintf(stderr, "cannot write %s: %s\n", destination, bytes.Error().c_str());
        return 1;
    }
    if (!WriteAll(destination, View(bytes.Value()))) return 1;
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

// The members under a new folder beside the destination, renamed into place once all are
// written, so that a failure leaves no half-filled folder.
int Extract(const char* path, const std::filesystem::path& folder, std::uint64_t mostBytes) {
    auto bundle = OpenBundle(path);
    if (!bundle) return 1;
    std::vector<std::string> names = bundle->GetAllAssetNames();
    // A member name that could leave the folder refuses the whole bundle before anything is
    // written, and so does a total over the bound (sizes as the members declare them).
    std::uint64_t total = 0;
    for (const std::string& name : names) {
        if (!platform::IsRelativeMemberName(name)) {
            std::fprintf(stderr, "%s: member name refused (not a plain relative path): %s\n", path,
                         name.c_str());
            return 1;
        }
        // A member without a size counts as 0. The sum may equal the bound but not pass it: at the
        // default of 256 MiB, two members of 200 MiB are refused at the second, with 400 MiB.
        std::optional<std::uint64_t> size = bundle->MemberSize(name);
        total += size.value_or(0);
        if (total > mostBytes) {
            std::fprintf(stderr,
                         "%s: the members hold more than %llu bytes; nothing extracted (raise "
                         "--max-bytes)\n",
                         path, static_cast<unsigned long long>(mostBytes));
            return 1;
        }
    }
    std::error_code code;
    // A folder that does not exist sets code and goes on, since it is made below; an existing one
    // that holds something gives false with code clear and is refused.
    if (!std::filesystem::is_empty(folder, code) && !code) {
        std::fprintf(stderr, "%s is not empty; nothing extracted\n", folder.c_str());
        return 1;
    }
    // "out" in process 4242 becomes "out.partial-4242". Lying beside the destination, it can be
    // renamed without a copy across file systems, and the process number keeps two runs apart.
    std::filesystem::path staging = folder;
    staging += ".partial-" + std::to_string(::getpid());
    std::filesystem::remove_all(staging, code);
    // Overwrites code, so messages that use code are printed before this is called.
    auto fail = [&] {
        std::filesystem::remove_all(staging, code);
        return 1;
    };
    // The answer is false for a folder that already exists too, so members never mix with
    // leftovers that remove_all could not clear.
    if (!std::filesystem::create_directories(staging, code)) {
        std::fprintf(stderr, "cannot make %s: %s\n", staging.c_str(), code.message().c_str());
        return fail();
    }
    for (const std::string& name : names) {
        platform::Result<std::string> bytes = bundle->ReadMember(name);
        if (!bytes.Ok()) {
            std::fprintf(stderr, "%s: %s; nothing extracted\n", path, bytes.Error().c_str());
            return fail();
        }
        std::filesystem::create_directories((staging / name).parent_path(), code);
        if (!WriteAll(staging / name, bytes.Value())) return fail();
    }
    // Rename takes the place of a missing or an empty folder; if files have appeared there since
    // the check above, it fails and the staging folder is removed.
    std::filesystem::rename(staging, folder, code);
    if (code) {
        std::fprintf(stderr, "cannot rename %s to %s: %s\n", staging.c_str(), folder.c_str(),
                     code.message().c_str());
        return fail();
    }
    std::printf("extracted %zu members to %s\n", names.size(), folder.c_str());
    if (!bundle->mainAssetName().empty())
        std::printf("main asset: %s\n", bundle->mainAssetName().c_str());
    // Joined as "a.u3d,b.u3d", the form that pack's --depends reads, so the printed list can be
    // given back to it.
    std::string depends;
    for (const std::string& dependency : bundle->Dependencies())
        depends += (depends.empty() ? "" : ",") + dependency;
    if (!depends.empty()) std::printf("depends: %s\n", depends.c_str());
    return 0;
}

int Scramble(const char* source, const char* destination) {
    // Read before the scrambling, for the message below: when both paths name one file, a later
    // read would find the marker just added.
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
    // Kept in a variable because the bytes are moved away below, while the last message still
    // depends on it.
    bool marked = Marked(*bytes);
    // An unmarked file is copied and needs no key, so a missing setting stops marked files alone.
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

// A command's paths, each needed, as its positionals.
void AddPaths(CLI::App& command, std::array<std::string, 2>& paths,
              std::initializer_list<std::pair<const char*, const char*>> namesAndHelp) {
    // add_option keeps a reference to each string and fills it during parsing, so paths must live
    // until then. The array holds two, so a command may list at most two pairs.
    std::size_t i = 0;
    for (auto [name, help] : namesAndHelp)
        command.add_option(name, paths[i++], help)->required()->type_name("");
}

}  // namespace

int main(int argc, char** argv) {
    cli::SharedOptions shared;
    auto app = cli::MakeApp(
        {.name = "bundle-tool",
         .summary = "The build pipeline's side of asset bundles (docs/bundle-format.md). The key "
                    "byte is the setting bundle_key_byte (the resources beside the tool, or "
                    "CRITTER_TOWER_BUNDLE_KEY_BYTE).",
         .exitCodes = "0 done, 1 a file could not be read, written or understood"},
        shared);
    // At most one command, because they all write into the same two paths. None is let through
    // here, so that the Refuse at the end can name the commands.
    app->require_subcommand(0, 1);
    std::array<std::string, 2> paths;
    platform::BundleDef def;
    std::string depends;
    CLI::App* pack = app->add_subcommand("pack", "every file under DIR as a member of OUT");
    AddPaths(*pack, paths, {{"DIR", "the folder packed"}, {"OUT", "the bundle written"}});
    pack->add_option("--main", def.mainAsset, "the bundle's main asset, one of its members")
        ->type_name("NAME");
    pack->add_option("--depends", depends, "bundles this one needs, comma-separated")
        ->type_name("A,B");
    CLI::App* manifest =
        app->add_subcommand("manifest", "the folder manifest of the bundles under DIR");
    AddPaths(*manifest, paths,
             {{"DIR", "the folder of bundles (*.u3d)"}, {"OUT", "the manifest written"}});
    CLI::App* list = app->add_subcommand("list", "member names, one a line");
    AddPaths(*list, paths, {{"BUNDLE", "the bundle read"}});
    CLI::App* extract = app->add_subcommand(
        "extract", "members as files under DIR, all of them or none (DIR new or empty)");
    AddPaths(*extract, paths, {{"BUNDLE", "the bundle read"}, {"DIR", "the folder made"}});
    std::uint64_t mostBytes = kExtractMostBytes;
    cli::AddValue(
        *extract, "--max-bytes", "N",
        [&](const std::string& text) {
            return platform::ParseNumber(text, mostBytes) && mostBytes > 0;
        },
        "the most bytes all members may hold together " +
            cli::RangeAndDefault("1 or more", std::to_string(kExtractMostBytes) + ", 256 MiB"));
    CLI::App* scramble = app->add_subcommand("scramble", "adds the 4-byte marker and the key byte");
    AddPaths(*scramble, paths, {{"SRC", "the bundle read"}, {"DST", "the bundle written"}});
    CLI::App* unscramble = app->add_subcommand("unscramble", "takes them off again");
    AddPaths(*unscramble, paths, {{"SRC", "the bundle read"}, {"DST", "the bundle written"}});
    // Parsing happens here, so paths, def, depends and mostBytes hold the user's values from here
    // on, not before.
    if (auto status = cli::Start(*app, shared, argc, argv)) return *status;

    const auto& [first, second] = paths;
    if (pack->parsed()) {
        def.dependencies = SplitCommas(depends);
        return Pack(first, second, std::move(def));
    }
    if (manifest->parsed()) return Manifest(first.c_str(), second.c_str());
    if (list->parsed()) return List(first.c_str());
    if (extract->parsed()) return Extract(first.c_str(), second, mostBytes);
    if (scramble->parsed()) return Scramble(first.c_str(), second.c_str());
    if (unscramble->parsed()) return Unscramble(first.c_str(), second.c_str());
    // Reached when no command was given; the status is 2, apart from a failed command's 1.
    return cli::Refuse(
        app->get_name(),
        "a command is needed: pack, manifest, list, extract, scramble or unscramble");
}
