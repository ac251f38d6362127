/*
 * Packs named byte strings into a ZIP archive held in memory, together with a JSON manifest naming
 * the main asset and the dependencies. PackBundle checks the whole definition and settles the time
 * stamp before it opens an archive, then writes the manifest first and the members in the order
 * given. ReadBundleFolder makes such a member list from a directory, sorted so that the walk order
 * does not reach the output. Failures come back as a Result with a message.
 */
#include "platform/bundles/BundlePacker.h"

#include <zip.h>
#include "platform/ParseNumber.h"
#include "platform/resources/ResourceKind.h"
#include "platform/storage/ReadWholeFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace platform {
namespace {

// 1 << 30 is 1073741824 bytes; the message in ReadBundleFolder spells this limit out as 1 GiB, so
// change both together.
constexpr std::uintmax_t kMaxMemberBytes = 1ull << 30;

// ZIP stores a time as local date and time fields, which libzip takes from localtime: the time
// whose local fields are time's UTC fields, so that every time zone writes the same bytes.
std::time_t AsLocal(std::time_t time) {
    std::tm utc{}, local{};
    gmtime_r(&time, &utc);
    std::time_t shifted = time;
    // Twice: the offset at the shifted time may differ from the one at time (a DST change).
    for (int i = 0; i < 2; ++i) {
        localtime_r(&shifted, &local);
        // Counted from time, not from shifted, so the second pass replaces the first offset
        // instead of adding to it. At UTC+2 the offset is 7200: 946684800 becomes 946677600, which
        // local clocks there show as 2000-01-01 00:00.
        shifted = time - local.tm_gmtoff;
    }
    return shifted;
}

// A ZIP archive built in memory; its members' bytes must live until Finish.
class ZipWriter {
public:
    ZipWriter() {
        zip_error_init(&m_error);
        m_buffer = zip_source_buffer_create(nullptr, 0, 0, &m_error);
        // The archive takes over one reference to the buffer and drops it on closing; this extra
        // one keeps the buffer readable in Finish.
        zip_source_keep(m_buffer);
        m_zip = zip_open_from_source(m_buffer, ZIP_TRUNCATE, &m_error);
    }
    ~ZipWriter() {
        if (m_zip) zip_discard(m_zip);
        zip_source_free(m_buffer);
        zip_error_fini(&m_error);
    }
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void Add(const std::string& name, const std::string& bytes, std::time_t time) {
        // The last argument, 0, leaves the bytes with the caller: libzip neither copies nor frees
        // them and reads them when the archive is closed.
        zip_source_t* source = zip_source_buffer(m_zip, bytes.data(), bytes.size(), 0);
        zip_int64_t index = zip_file_add(m_zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // An added source belongs to the archive; one that was refused still belongs to us.
        if (index < 0) {
            zip_source_free(source);
            return;
        }
        zip_file_set_mtime(m_zip, static_cast<zip_uint64_t>(index), AsLocal(time), 0);
    }

    std::vector<std::uint8_t> Finish() {
        zip_close(m_zip);
        m_zip = nullptr;
        std::vector<std::uint8_t> bytes;
        if (zip_source_open(m_buffer) != 0) return bytes;
        // The length is the position at the end; the read then has to start from the front again.
        zip_source_seek(m_buffer, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(m_buffer)));
        zip_source_seek(m_buffer, 0, SEEK_SET);
        zip_source_read(m_buffer, bytes.data(), bytes.size());
        zip_source_close(m_buffer);
        return bytes;
    }

private:
    zip_error_t m_error;
    zip_source_t* m_buffer = nullptr;
    zip_t* m_zip = nullptr;
};

// ZIP times start in 1980; a day later stays inside the format in every time zone.
constexpr std::time_t kEarliestMemberTime = 315619200;

}  // namespace

Result<std::time_t> BundleMemberTime() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch) return kBundleMemberTime;
    long long seconds = 0;
    std::string_view text(epoch);
    if (!ParseNumber(text, seconds) || seconds < 0)
        return Fail("SOURCE_DATE_EPOCH is not a count of seconds: \"" + std::string(text) + "\"");
    // A value of 0 becomes 315619200, which is 1980-01-02 00:00 UTC.
    return std::max<std::time_t>(static_cast<std::time_t>(seconds), kEarliestMemberTime);
}

Result<std::vector<std::uint8_t>> PackBundle(const BundleDef& def) {
    std::set<std::string> names;
    for (const BundleMember& member : def.members) {
        // The insert comes last, so the reserved manifest name never enters the set and cannot
        // pass as the main asset below either.
        if (member.name.empty() || member.name == kBundleManifestMember ||
            !names.insert(member.name).second)
            return Fail("member name refused (empty, repeated or reserved): \"" + member.name +
                        "\"");
    }
    if (!def.mainAsset.empty() && !names.contains(def.mainAsset))
        return Fail("main asset \"" + def.mainAsset + "\" is not a member");
    Result<std::time_t> time = BundleMemberTime();
    if (!time.Ok()) return Fail(time.Error());
    // The JSON object keeps its keys sorted, so equal definitions give equal text. The string is
    // declared before the writer because its bytes are read in Finish.
    const std::string manifest =
        nlohmann::json{{"mainAsset", def.mainAsset}, {"dependencies", def.dependencies}}.dump();
    ZipWriter writer;
    writer.Add(std::string(kBundleManifestMember), manifest, time.Value());
    for (const BundleMember& member : def.members)
        writer.Add(member.name, member.bytes, time.Value());
    return writer.Finish();
}

Result<std::vector<std::uint8_t>> PackManifestBundle(
    const AssetBundleManifest::DirectDependencies& direct) {
    // Indented by one space per level, unlike the compact manifest that PackBundle adds beside it.
    const std::string manifest = nlohmann::json(direct).dump(1);
    return PackBundle({.members = {{std::string(kManifestAssetMember), manifest}},
                       .mainAsset = std::string(kManifestAssetMember),
                       .dependencies = {}});
}

bool IsRelativeMemberName(std::string_view name) {
    return IsValidResourcePath(name);
}

Result<std::vector<BundleMember>> ReadBundleFolder(const std::filesystem::path& folder) {
    std::vector<BundleMember> members;
    std::error_code code;
    // With an error code, a failed open or increment ends the walk instead of throwing; the check
    // after the loop tells that from a normal end.
    std::filesystem::recursive_directory_iterator walk(folder, code), end;
    for (; !code && walk != end; walk.increment(code)) {
        if (!walk->is_regular_file()) continue;
        FileRead read = ReadWholeFile(walk->path(), kMaxMemberBytes);
        if (read.status != FileRead::Status::Read)
            return Fail("cannot read " + walk->path().string() +
                        (read.status == FileRead::Status::TooLarge ? ": it is over 1 GiB"
                         : read.error.empty()                      ? ""
                                                                   : ": " + read.error));
        // For the folder "art", the file "art/ui/logo.png" becomes the member "ui/logo.png", with
        // '/' on every platform.
        members.push_back(
            {walk->path().lexically_relative(folder).generic_string(), std::move(read.text)});
    }
    if (code) return Fail("cannot read folder " + folder.string() + ": " + code.message());
    // Directory order is unspecified and PackBundle keeps the order it gets. The comparison is by
    // bytes, so "B" sorts before "a".
    std::sort(members.begin(), members.end(),
              [](const BundleMember& a, const BundleMember& b) { return a.name < b.name; });
    return members;
}

}  // namespace platform
