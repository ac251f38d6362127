// Writes bundles (docs/bundle-format.md): the build pipeline's bundle-tool and the tests use it.
#pragma once

#include "platform/bundles/AssetBundleManifest.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct BundleMember {
    std::string name;  // '/'-separated, as assets are asked for
    std::string bytes;
};

struct BundleDef {
    std::vector<BundleMember> members;
    std::string mainAsset;                  // a member name, or empty
    std::vector<std::string> dependencies;  // bundle paths
};

// Every member's time when SOURCE_DATE_EPOCH is not set (2000-01-01 00:00 UTC), so that two packs
// of the same members are the same bytes.
inline constexpr std::time_t kBundleMemberTime = 946684800;

// The members' time: SOURCE_DATE_EPOCH (seconds since 1970; a time before ZIP's 1980 is raised to
// its start), else kBundleMemberTime. Fails when the variable is no count of seconds.
Result<std::time_t> BundleMemberTime();

// The bundle file's bytes (not scrambled), the members' times from BundleMemberTime. Fails when a
// member name is empty, repeats or is the manifest member, the main asset is not a member, or
// SOURCE_DATE_EPOCH is malformed.
Result<std::vector<std::uint8_t>> PackBundle(const BundleDef& def);

// A manifest bundle holding the asset "AssetBundleManifest" for these direct dependencies; fails
// as PackBundle.
Result<std::vector<std::uint8_t>> PackManifestBundle(
    const AssetBundleManifest::DirectDependencies& direct);

// True when a member name is a plain relative path: '/'-separated names, none empty, "." or "..",
// without "\\" or NUL, so that a file written under its name stays inside the folder.
bool IsRelativeMemberName(std::string_view name);

// Every regular file under folder as a member named by its path relative to folder, in name
// order. Fails when the folder cannot be read.
Result<std::vector<BundleMember>> ReadBundleFolder(const std::filesystem::path& folder);

}  // namespace platform
