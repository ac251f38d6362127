#include "engine/catalog/BundleFolders.h"

#include "platform/Paths.h"

#include <string_view>

namespace Engine {

PlayerPlatform CurrentPlayerPlatform() {
#if defined(__ANDROID__)
    return PlayerPlatform::Android;
#elif defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return PlayerPlatform::IPhone;
#else
    return PlayerPlatform::Other;
#endif
}

std::string FolderName(PlayerPlatform platform, const std::string& otherFolder) {
    switch (platform) {
        case PlayerPlatform::IPhone:
            return "AssetbundlesIOS";
        case PlayerPlatform::Android:
            return "AssetbundlesAndroid";
        case PlayerPlatform::Other:
            break;
    }
    return otherFolder;
}

std::string WithoutScheme(const std::string& url) {
    std::size_t scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

BundleFolders FoldersFor(PlayerPlatform platform, const std::string& serverPrefix,
                         const std::string& streamingAssets, const std::string& otherFolder,
                         const std::string& androidFileRoot) {
    const std::string folder = FolderName(platform, otherFolder) + "/";
    BundleFolders roots;
    // Joined without a separator, so a server prefix has to bring its own trailing slash.
    roots.assetBundlePath = serverPrefix + folder;
    if (platform == PlayerPlatform::Android) {
        // The streaming-assets path is already a URL into the package there.
        roots.localAssetBundlePath = streamingAssets + "/" + folder;
        // Taken exactly as given: no folder name is appended, so the caller passes a complete
        // root.
        roots.localAssetFromFilePath = androidFileRoot;
    } else {
        roots.localAssetBundlePath = "file://" + streamingAssets + "/" + folder;
        roots.localAssetFromFilePath = WithoutScheme(roots.localAssetBundlePath);
    }
    return roots;
}

BundleFolders CatalogFolders(PlayerPlatform platform, const std::string& serverPrefix,
                             const std::string& streamingAssets) {
    return FoldersFor(platform, serverPrefix, streamingAssets, "AssetbundlesWindow",
                      PackageFile(streamingAssets) + "!assets/AssetbundlesAndroid/");
}

std::string PackageFile(const std::string& streamingAssets) {
    constexpr std::string_view kInside = "!/assets";
    std::string file = WithoutScheme(streamingAssets);
    if (file.ends_with(kInside)) file.resize(file.size() - kInside.size());
    return file;
}

std::string StreamingAssetsPath() {
    return platform::ResourceRoot().string();
}

}  // namespace Engine
