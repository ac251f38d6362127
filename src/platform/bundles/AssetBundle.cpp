/*
 * Opens a ZIP archive through libzip, indexes its members by name and hands out their bytes or
 * loaded assets. Both load functions fill an Archive and pass it to Open, which builds the index
 * and checks the manifest. LoadAsset resolves a name with Find, gets the bytes from ReadMember,
 * gives them to the loader for the extension and caches the result. Unload drops the archive and
 * the cache but keeps the index, so names can still be listed while reads fail.
 */
#include "platform/bundles/AssetBundle.h"

#include "platform/Log.h"
#include "platform/resources/AssetReaders.h"
#include "platform/storage/Settings.h"

#include <zip.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr long long kDefaultMaxMemberBytes = 64ll << 20;

std::string ZipErrorText(zip_error_t& error) {
    // The message belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::uint64_t MaxMemberBytes() {
    long long limit = Settings::Current().GetInt("download_max_bytes", kDefaultMaxMemberBytes);
    // Zero or less falls back to 64 MiB; cast as it is, a negative setting would become a huge
    // limit.
    return static_cast<std::uint64_t>(limit > 0 ? limit : kDefaultMaxMemberBytes);
}

std::string WithoutExtension(std::string_view name) {
    std::size_t dot = name.rfind('.');
    std::size_t slash = name.rfind('/');
    // A dot counts only in the last path part: "a.b/c" stays whole, while "a.b/c.png" becomes
    // "a.b/c".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(name);
    return std::string(name.substr(0, dot));
}

bool HasExtension(std::string_view name) {
    return WithoutExtension(name).size() != name.size();
}

}  // namespace

struct AssetBundle::Archive {
    ~Archive() {
        // Runs before the members are destroyed, so libzip lets go of the buffer while bytes still
        // exists. Discarding closes the archive without writing.
        if (zip) zip_discard(zip);
    }
    zip_t* zip = nullptr;
    std::vector<std::uint8_t> bytes;  // the archive itself, for a bundle opened from memory
};

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    std::error_code code;
    // The error_code overloads keep a bad path from throwing; a missing file passes this check and
    // gets its reason from libzip.
    if (std::filesystem::is_regular_file(file, code) && std::filesystem::file_size(file, code) == 0)
        return Fail("not a bundle: " + file.string() + ": no bytes");
    auto archive = std::make_unique<Archive>();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_file_create(file.c_str(), 0, -1, &zipError);
    if (source) archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive->zip) {
        // libzip takes over the source only when the open succeeds, so after a failure it is still
        // ours to free.
        if (source) zip_source_free(source);
        return Fail("not a bundle: " + file.string() + ": " + ZipErrorText(zipError));
    }
    return Open(std::move(archive));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("not a bundle: no bytes");
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &zipError);
    if (source) archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive->zip) {
        if (source) zip_source_free(source);
        return Fail("not a bundle: " + ZipErrorText(zipError));
    }
    return Open(std::move(archive));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(std::unique_ptr<Archive> archive) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_archive = std::move(archive);
    zip_t* zip = bundle->m_archive->zip;
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        // Unnamed entries and directories, whose names end in a slash, are not members.
        if (!name || !*name || std::string_view(name).ends_with('/')) continue;
        // For a repeated name the first entry wins, and the name is listed once.
        if (bundle->m_members.emplace(name, static_cast<std::uint64_t>(i)).second &&
            name != kBundleManifestMember)
            bundle->m_order.emplace_back(name);
    }
    // The manifest is optional: without it the bundle has no main asset and no dependencies.
    if (!bundle->m_members.contains(kBundleManifestMember)) return bundle;

    Result<std::string> text = bundle->ReadMember(kBundleManifestMember);
    if (!text.Ok()) return Fail(text.Error());
    // With false as the last argument, broken JSON gives a discarded value instead of an
    // exception, and the is_object test below refuses it.
    nlohmann::json manifest = nlohmann::json::parse(text.Value(), nullptr, false);
    const auto stringList = [](const nlohmann::json& list) {
        return list.is_array() && std::all_of(list.begin(), list.end(),
                                              [](const auto& item) { return item.is_string(); });
    };
    // is_object has to be tested first because value() throws on anything else. Absent keys take
    // their defaults and pass.
    if (!manifest.is_object() || !manifest.value("mainAsset", nlohmann::json("")).is_string() ||
        !stringList(manifest.value("dependencies", nlohmann::json::array())))
        return Fail("bundle manifest refused: " + std::string(kBundleManifestMember) +
                    " must be an object with a string \"mainAsset\" and a list of strings "
                    "\"dependencies\"");
    bundle->m_mainAsset = manifest.value("mainAsset", "");
    bundle->m_dependencies =
        manifest.value("dependencies", nlohmann::json::array()).get<std::vector<std::string>>();
    if (!bundle->m_mainAsset.empty() && !bundle->m_members.contains(bundle->m_mainAsset))
        return Fail("bundle manifest refused: main asset \"" + bundle->m_mainAsset +
                    "\" is not a member");
    return bundle;
}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return m_order;
}

std::optional<std::string> AssetBundle::Find(std::string_view name) const {
    // Hides the manifest from Contains and LoadAsset; ReadMember can still read it.
    if (name == kBundleManifestMember) return std::nullopt;
    if (m_members.contains(name)) return std::string(name);
    // A name with an extension must match exactly: "hero.v2" is not tried as "hero.v2.png".
    if (HasExtension(name)) return std::nullopt;
    // This order decides between members that share a stem: with both a template and a texture
    // called "hero", the template is returned.
    for (ResourceKind kind : {ResourceKind::Template, ResourceKind::Scene, ResourceKind::Texture,
                              ResourceKind::Sound, ResourceKind::Material, ResourceKind::Text}) {
        for (std::string_view extension : ExtensionsOf(kind)) {
            std::string member = std::string(name) + std::string(extension);
            if (m_members.contains(member)) return member;
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> AssetBundle::MemberSize(std::string_view name) const {
    auto found = m_members.find(name);
    if (!IsOpen() || found == m_members.end()) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive->zip, found->second, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return stat.size;
}

Result<std::string> AssetBundle::ReadMember(std::string_view name) const {
    auto found = m_members.find(name);
    if (!IsOpen() || found == m_members.end())
        return Fail(IsOpen() ? "no member \"" + std::string(name) + "\"" : "the bundle is closed");
    std::optional<std::uint64_t> size = MemberSize(name);
    if (!size) return Fail("member \"" + std::string(name) + "\" has no size");
    // Checked before the buffer is allocated, so the declared size cannot demand more memory than
    // the limit.
    if (*size > MaxMemberBytes())
        return Fail("member \"" + std::string(name) + "\" is larger than " +
                    std::to_string(MaxMemberBytes()) + " bytes (setting download_max_bytes)");
    zip_file_t* file = zip_fopen_index(m_archive->zip, found->second, 0);
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    // If the member did not open, read and more both become -1 and the error branch below takes
    // over.
    zip_int64_t read = file ? zip_fread(file, bytes.data(), *size) : -1;
    // A short or failed read, or a checksum mismatch found at the end, refuses the member.
    char extra;
    // Asking for one byte past the declared size must return 0, the end of the data, where libzip
    // also compares the checksum. With 10 declared, 10 read and then 0 is accepted, a further byte
    // means the member holds more, and only 8 read leaves more at -1.
    zip_int64_t more = read == static_cast<zip_int64_t>(*size) ? zip_fread(file, &extra, 1) : -1;
    bool whole = more == 0;
    std::string error;
    if (!whole) {
        const std::string member = "member \"" + std::string(name) + "\" ";
        // The error details live in the open file, so the message is built before zip_fclose.
        int code = file ? zip_error_code_zip(zip_file_get_error(file)) : ZIP_ER_OK;
        if (file && code == ZIP_ER_OK && read >= 0)
            error = member + (more > 0 ? "holds more" : "holds fewer") +
                    " bytes than its size header says (" + std::to_string(*size) + ")";
        else
            error = member + "cannot be read: " +
                    (file ? zip_file_strerror(file) : zip_strerror(m_archive->zip));
    }
    if (file) zip_fclose(file);
    if (!whole) return Fail(std::move(error));
    return bytes;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
    std::optional<std::string> member = Find(name);
    if (!member || !IsOpen()) {
        Log::Error("bundle has no asset \"{}\"{}", name, IsOpen() ? "" : " (the bundle is closed)");
        return nullptr;
    }
    // Keyed by the resolved member name, so "ui/hero" and "ui/hero.png" share one asset.
    auto loaded = m_loaded.find(*member);
    if (loaded != m_loaded.end()) return loaded->second;
    std::filesystem::path file(*member);
    std::optional<ResourceKind> kind = KindOfExtension(file.extension().string());
    // This failure stands when the extension maps to no resource kind.
    Result<std::shared_ptr<Asset>> asset = Fail("no loader reads this kind of file");
    if (kind) {
        Result<std::string> bytes = ReadMember(*member);
        asset = bytes.Ok()
                    ? ReadAsset(WithoutExtension(*member), *kind, file, std::move(bytes).Value())
                    : Fail(bytes.Error());
    }
    if (!asset.Ok()) {
        Log::Error("cannot load bundle asset \"{}\": {}", *member, asset.Error());
        return nullptr;
    }
    // Only successes are kept; a failed asset is read again on the next request.
    m_loaded.emplace(*member, asset.Value());
    return asset.Value();
}

std::shared_ptr<Asset> AssetBundle::LoadMainAsset() {
    if (m_mainAsset.empty()) return nullptr;
    return LoadAsset(m_mainAsset);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Callers may still hold these assets, and clearing the cache would not reach them, so
        // each is marked first. Assets let go by an earlier Unload(false) are no longer in the map
        // and stay unmarked.
        for (auto& [name, asset] : m_loaded)
            asset->MarkDestroyed();
    }
    m_loaded.clear();
    m_archive.reset();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::LoadFromMemoryAsync(
    std::vector<std::uint8_t> bytes) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    Result<std::shared_ptr<AssetBundle>> bundle = AssetBundle::LoadFromMemory(std::move(bytes));
    if (bundle.Ok())
        request->m_bundle = std::move(bundle).Value();
    else
        Log::Error("cannot open bundle: {}", bundle.Error());
    // Reached after a failure too, with m_bundle null: completion says that opening is over, not
    // that it worked.
    request->Complete();
    return request;
}

}  // namespace platform
