// An asset bundle: a ZIP archive holding assets under their member names and a small manifest
// (main asset, dependencies); the format is in docs/bundle-format.md. Assets are read with the same
// loaders by extension as the resource folders. Main thread only.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"
#include "platform/run/Coroutine.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Member that holds a bundle's own manifest.
inline constexpr std::string_view kBundleManifestMember = ".manifest.json";

class AssetBundle {
public:
    // Opens a plain (unscrambled) bundle file, reading members on demand. Fails when it is not a
    // bundle.
    static Result<std::shared_ptr<AssetBundle>> LoadFromFile(const std::filesystem::path& file);
    // Opens a bundle held in memory; the bundle keeps the bytes.
    static Result<std::shared_ptr<AssetBundle>> LoadFromMemory(std::vector<std::uint8_t> bytes);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The member name of the main asset; empty when there is none.
    const std::string& mainAssetName() const { return m_mainAsset; }
    // Bundle paths this bundle needs loaded first, as its manifest lists them.
    const std::vector<std::string>& Dependencies() const { return m_dependencies; }
    // Asset member names in archive order (the manifest member left out).
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    // The size a member declares (its bytes are checked against it when read); nothing for no
    // such member or none declared.
    std::optional<std::uint64_t> MemberSize(std::string_view name) const;

    // The asset of a member, by its full name or by its name without extension (the first
    // extension in the resource kinds' order). Loaded once and kept; null with an error line
    // when the member is missing or refused, or the bundle is closed.
    std::shared_ptr<Asset> LoadAsset(std::string_view name);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name));
    }
    std::shared_ptr<Asset> LoadMainAsset();
    // A member's bytes as stored; fails when missing, too large (setting "download_max_bytes") or
    // unreadable.
    Result<std::string> ReadMember(std::string_view name) const;

    // Closes the archive. With unloadAllLoadedObjects every asset loaded from it is destroyed;
    // without, they live on with their holders.
    void Unload(bool unloadAllLoadedObjects);
    bool IsOpen() const { return m_archive != nullptr; }

    struct Archive;  // the libzip side, in AssetBundle.cpp

private:
    AssetBundle() = default;
    static Result<std::shared_ptr<AssetBundle>> Open(std::unique_ptr<Archive> archive);
    std::optional<std::string> Find(std::string_view name) const;

    std::unique_ptr<Archive> m_archive;
    std::map<std::string, std::uint64_t, std::less<>> m_members;  // name -> archive index
    std::vector<std::string> m_order;
    std::string m_mainAsset;
    std::vector<std::string> m_dependencies;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_loaded;
};

// Opening a bundle in a stepwise task. The bundle opens inside the starting call, so the request
// is done at once; assetBundle() is null when the bytes were not a bundle (an error line says why).
class AssetBundleCreateRequest : public AsyncOperation {
public:
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(
        std::vector<std::uint8_t> bytes);
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_bundle; }

private:
    std::shared_ptr<AssetBundle> m_bundle;
};

}  // namespace platform
