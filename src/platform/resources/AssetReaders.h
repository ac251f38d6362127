// The loaders by extension, shared by the resource folders and asset bundles: bytes in, an asset
// of the extension's kind out.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"
#include "platform/resources/ResourceKind.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Reads bytes of the given kind into an asset known by path. file names where the bytes came from
// (its extension picks the sound decoder; the audio backend plays from it). Fails when the bytes
// are refused.
Result<std::shared_ptr<Asset>> ReadAsset(std::string path, ResourceKind kind,
                                         const std::filesystem::path& file, std::string bytes);

}  // namespace platform
