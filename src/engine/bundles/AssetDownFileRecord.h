// The download index of the bundle cache: which version code of each stored bundle is on the
// device, kept in "_Cachedata.txt" in the persistent-data folder, and where a bundle URL is stored.
// Every operation takes the index lock, so any thread may use it.
#pragma once

#include "platform/Result.h"
#include "util/Singleton.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetDownFileRecord : public Util::Singleton<AssetDownFileRecord> {
public:
    struct RecordData {
        std::string m_strCode;  // version code
        std::string m_strName;  // record name: folder name + "/" + file name
        bool IsSameName(const RecordData& other) const { return m_strName == other.m_strName; }
        bool IsSameVersion(const RecordData& other) const { return m_strCode == other.m_strCode; }
    };

    // The stored copy of url exists and the index lists it with this code. A listed copy with
    // another code is deleted and its entry dropped (the file is rewritten with the next save).
    bool HasCache(std::string_view url, std::string_view code);
    // Appends (record name, code) and rewrites the index file whole.
    void SaveCacheData(std::string_view url, std::string_view code);

    std::vector<RecordData> Entries() const;

    // The index file's text: a JSON list of objects with string members "m_strCode" and
    // "m_strName" (either may be missing). Nothing for anything else.
    static std::optional<std::vector<RecordData>> Parse(std::string_view text);

    // The URL's last two segments, "folder/file"; fails unless both are plain names: not empty,
    // not "." or "..", without "/", "\", ":" or NUL.
    static platform::Result<std::string> getRecordName(std::string_view url);
    // Persistent-data folder / folder name / file name, creating the folder; fails for a URL
    // whose record name is refused.
    static platform::Result<std::filesystem::path> GetCacheDataSavePath(std::string_view url);
    static std::filesystem::path IndexFile();

private:
    friend class Util::Singleton<AssetDownFileRecord>;
    AssetDownFileRecord() = default;
    // Reads the index when the instance is created. An index that does not parse is moved aside
    // (logged) and the index starts empty.
    void Init() override;
    void Write() const;

    mutable std::mutex m_objLock;
    std::vector<RecordData> m_lstCacheData;
};

}  // namespace Engine
