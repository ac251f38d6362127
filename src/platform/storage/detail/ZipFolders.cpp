#include "platform/storage/detail/ZipFolders.h"

#include <zip.h>

#include <memory>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct ZipCloser {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};

struct Mount {
    std::filesystem::path place;  // absolute and normal, so that every spelling of a path matches
    std::unique_ptr<zip_t, ZipCloser> zip;
};

// One lock for the table and the archives: a zip_t reads one member at a time.
std::mutex g_lock;
std::vector<Mount> g_mounts;

std::filesystem::path Place(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::absolute(file, ignored).lexically_normal();
}

// The archive file lies in and the member's name there; the caller holds the lock.
std::optional<std::pair<zip_t*, std::string>> Find(const std::filesystem::path& file) {
    if (g_mounts.empty()) return std::nullopt;
    std::filesystem::path place = Place(file);
    for (Mount& mount : g_mounts) {
        std::filesystem::path inside = place.lexically_relative(mount.place);
        // The archive itself stays the file it is.
        if (inside.empty() || inside == "." || *inside.begin() == "..") continue;
        std::string member = inside.generic_string();
        // "Font/" names what "Font" does, and never a folder's own entry.
        while (member.ends_with('/'))
            member.pop_back();
        return std::pair{mount.zip.get(), member};
    }
    return std::nullopt;
}

bool IsFolder(zip_t* zip, const std::string& member) {
    const std::string prefix = member + "/";
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip, zip_uint64_t(i), 0);
        if (name && std::string_view(name).starts_with(prefix)) return true;
    }
    return false;
}

FileRead Unreadable(std::string why) {
    return {FileRead::Status::Unreadable, {}, std::move(why)};
}

FileRead ReadMember(zip_t* zip, const std::string& member, std::uintmax_t maxBytes) {
    zip_int64_t index = zip_name_locate(zip, member.c_str(), 0);
    if (index < 0) return IsFolder(zip, member) ? Unreadable("it is a folder") : FileRead{};
    zip_stat_t info;
    if (zip_stat_index(zip, zip_uint64_t(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
        return Unreadable(zip_strerror(zip));
    if (info.size > maxBytes) return {FileRead::Status::TooLarge, {}, {}};
    zip_file_t* in = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!in) return Unreadable(zip_strerror(zip));
    FileRead result{FileRead::Status::Read, std::string(info.size, '\0'), {}};
    // libzip checks the size and the checksum while reading: a damaged member fails here.
    zip_int64_t got = zip_fread(in, result.text.data(), info.size);
    char extra;
    if (got != zip_int64_t(info.size) || zip_fread(in, &extra, 1) != 0)
        result = Unreadable(zip_file_strerror(in));
    zip_fclose(in);
    return result;
}

}  // namespace

Result<void> MountArchive(const std::filesystem::path& archive) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        Failure failure = Fail(zip_error_strerror(&why));
        zip_error_fini(&why);
        return failure;
    }
    std::lock_guard lock(g_lock);
    g_mounts.push_back({Place(archive), std::unique_ptr<zip_t, ZipCloser>(zip)});
    return {};
}

void UnmountArchives() {
    std::lock_guard lock(g_lock);
    g_mounts.clear();
}

namespace detail {

std::optional<FileRead> ReadFromArchive(const std::filesystem::path& file,
                                        std::uintmax_t maxBytes) {
    std::lock_guard lock(g_lock);
    auto found = Find(file);
    if (!found) return std::nullopt;
    return ReadMember(found->first, found->second, maxBytes);
}

std::optional<bool> IsArchiveFile(const std::filesystem::path& file) {
    std::lock_guard lock(g_lock);
    auto found = Find(file);
    if (!found) return std::nullopt;
    return zip_name_locate(found->first, found->second.c_str(), 0) >= 0;
}

}  // namespace detail
}  // namespace platform
