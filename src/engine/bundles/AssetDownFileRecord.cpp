/*
 * Maps a bundle URL to a file below the data folder and remembers which version code that file
 * holds. Init fills the list from the index file, HasCache checks the list and the disk together,
 * and SaveCacheData appends an entry and rewrites the index. Only the last two URL segments count,
 * so a/ui/main.ab and b/ui/main.ab share the record ui/main.ab. The public methods that touch the
 * list take the lock; the helpers they call do not, because the mutex is not recursive.
 */
#include "engine/bundles/AssetDownFileRecord.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/storage/CorruptFile.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/storage/ReplaceFile.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using platform::Log;
namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxIndexBytes = 16u << 20;

// The name becomes part of a path below the data folder, so separators and dot names that would
// lead elsewhere are refused. The explicit length 4 keeps the NUL in the set; a plain C string
// would end before it.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// Both views point into the URL passed to SplitUrl, whose text must outlive them.
struct Split {
    std::string_view folder;
    std::string_view file;
};

// File name after the last "/", folder name between the last two (or the whole head).
std::optional<Split> SplitUrl(std::string_view url) {
    std::size_t last = url.rfind('/');
    if (last == std::string_view::npos) return std::nullopt;
    std::string_view head = url.substr(0, last);
    std::size_t before = head.rfind('/');
    // For a/ui/main.ab the head is a/ui, giving folder ui and file main.ab; ui/main.ab has no
    // earlier slash, so its whole head ui is the folder.
    return Split{before == std::string_view::npos ? head : head.substr(before + 1),
                 url.substr(last + 1)};
}

}  // namespace

fs::path AssetDownFileRecord::IndexFile() {
    return platform::DataFolder() / "_Cachedata.txt";
}

void AssetDownFileRecord::Init() {
    fs::path file = IndexFile();
    platform::FileRead read = platform::ReadWholeFile(file, kMaxIndexBytes);
    // No index yet is a normal start with an empty list; every other failed read is handled like a
    // corrupt file.
    if (read.status == platform::FileRead::Status::Missing) return;
    std::optional<std::vector<RecordData>> entries;
    if (read.status == platform::FileRead::Status::Read) entries = Parse(read.text);
    if (entries) {
        m_lstCacheData = std::move(*entries);
        return;
    }
    // Renaming keeps the old content, which the next Write would otherwise replace under the same
    // name.
    fs::path aside = platform::CorruptName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    Log::Error("download index {} is not a JSON list of records; {}, starting empty", file.string(),
               error ? "it cannot be moved aside (" + error.message() + ")"
                     : "moved to " + aside.string());
}

std::optional<std::vector<AssetDownFileRecord::RecordData>> AssetDownFileRecord::Parse(
    std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, broken text parses to a discarded value, which is no array either, so
    // one check covers both.
    if (!json.is_array()) return std::nullopt;
    std::vector<AssetDownFileRecord::RecordData> entries;
    for (const nlohmann::json& entry : json) {
        if (!entry.is_object()) return std::nullopt;
        const auto code = entry.find("m_strCode");
        const auto name = entry.find("m_strName");
        if ((code != entry.end() && !code->is_string()) ||
            (name != entry.end() && !name->is_string()))
            return std::nullopt;
        entries.push_back({code != entry.end() ? code->get<std::string>() : "",
                           name != entry.end() ? name->get<std::string>() : ""});
    }
    return entries;
}

platform::Result<std::string> AssetDownFileRecord::getRecordName(std::string_view url) {
    std::optional<Split> split = SplitUrl(url);
    if (!split || !IsPlainName(split->folder) || !IsPlainName(split->file))
        return platform::Fail("the last two segments of \"" + std::string(url) +
                              "\" are not a plain folder and file name");
    return std::string(split->folder) + "/" + std::string(split->file);
}

platform::Result<fs::path> AssetDownFileRecord::GetCacheDataSavePath(std::string_view url) {
    if (platform::Result<std::string> name = getRecordName(url); !name.Ok())
        return platform::Fail(name.Error());
    Split split = *SplitUrl(url);
    fs::path folder = platform::DataFolder() / std::string(split.folder);
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) return platform::Fail("cannot create " + folder.string() + ": " + code.message());
    return folder / std::string(split.file);
}

bool AssetDownFileRecord::HasCache(std::string_view url, std::string_view code) {
    std::lock_guard lock(m_objLock);
    platform::Result<fs::path> saved = GetCacheDataSavePath(url);
    std::error_code ignored;
    if (!saved.Ok() || !fs::exists(saved.Value(), ignored)) return false;
    const fs::path& file = saved.Value();
    std::string name = getRecordName(url).Value();
    for (auto entry = m_lstCacheData.begin(); entry != m_lstCacheData.end(); ++entry) {
        if (entry->m_strName != name) continue;
        if (entry->m_strCode == code) return true;
        // With v1 listed, a request for v1 returns true, while one for v2 drops the entry and the
        // file. The index on disk still names v1 until the next Write, but once the file is gone
        // the existence check above turns such an entry down, even after a restart.
        m_lstCacheData.erase(entry);
        fs::remove(file, ignored);
        return false;
    }
    return false;
}

void AssetDownFileRecord::SaveCacheData(std::string_view url, std::string_view code) {
    std::lock_guard lock(m_objLock);
    platform::Result<std::string> name = getRecordName(url);
    if (!name.Ok()) {
        Log::Error("download index: not recorded: {}", name.Error());
        return;
    }
    m_lstCacheData.push_back({std::string(code), name.Value()});
    Write();
}

std::vector<AssetDownFileRecord::RecordData> AssetDownFileRecord::Entries() const {
    std::lock_guard lock(m_objLock);
    return m_lstCacheData;
}

// Expects the caller to hold m_objLock; locking it again on the same thread is undefined for a
// std::mutex.
void AssetDownFileRecord::Write() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RecordData& entry : m_lstCacheData)
        list.push_back({{"m_strCode", entry.m_strCode}, {"m_strName", entry.m_strName}});
    const platform::Result<void> written = platform::ReplaceFile(IndexFile(), {list.dump()});
    if (!written.Ok())
        Log::Error("cannot write the download index {}: {}", IndexFile().string(), written.Error());
}

}  // namespace Engine
