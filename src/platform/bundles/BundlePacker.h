// Writes bundles (docs/bundle-format.md): the build pipeline's bundle-tool and the tests use it.
#pragma once

#include "platform/bundles/AssetBundleManifest.h"

#include <cstdint>
#include <filesystem>
#include <optional>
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

// The bundle file's bytes (not scrambled). Nothing and an error text when a member name is empty,
// repeats or is the manifest member, or the main asset is not a member.
std::optional<std::vector<std::uint8_t>> PackBundle(const BundleDef& def, std::string& error);

// A manifest bundle holding the asset "AssetBundleManifest" for these direct dependencies.
std::vector<std::uint8_t> PackManifestBundle(const AssetBundleManifest::DirectDependencies& direct);

// True when a member name is a plain relative path: '/'-separated names, none empty, "." or "..",
// without "\\" or NUL, so that a file written under its name stays inside the folder.
bool IsRelativeMemberName(std::string_view name);

// Every regular file under folder as a member named by its path relative to folder, in name
// order. Nothing and an error text when the folder cannot be read.
std::optional<std::vector<BundleMember>> ReadBundleFolder(const std::filesystem::path& folder,
                                                          std::string& error);

}  // namespace platform
