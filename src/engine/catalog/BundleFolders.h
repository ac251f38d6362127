// The three roots of a platform's bundle folder, shared by both asset catalogs.
#pragma once

#include <string>

namespace Engine {

enum class PlayerPlatform { IPhone, Android, Other };

struct BundleFolders {
    std::string assetBundlePath;         // server prefix + folder + "/"
    std::string localAssetBundlePath;    // stream root: a URL, for web requests
    std::string localAssetFromFilePath;  // file root, for direct file reads
};

// The platform this build runs on (phones by their build; the desktop is Other).
PlayerPlatform CurrentPlayerPlatform();

// The roots for a platform. otherFolder is the desktop folder's name ("AssetbundlesWindow" for the
// asset catalog, "AssetbundlesWindows" for the typed one); androidFileRoot is the file root on
// Android (the catalog reads from the package file, the typed one from the stream root).
// streamingAssets is the platform's streaming-assets path (the resource root on the desktop).
BundleFolders FoldersFor(PlayerPlatform platform, const std::string& serverPrefix,
                         const std::string& streamingAssets, const std::string& otherFolder,
                         const std::string& androidFileRoot);

// The asset catalog's roots: on Android it reads its bundles straight from the package file, so
// its file root is the application data path + "!assets/AssetbundlesAndroid/".
BundleFolders CatalogFolders(PlayerPlatform platform, const std::string& serverPrefix,
                             const std::string& streamingAssets);

// The application data path on Android, the package file: its streaming-assets path is
// "jar:file://" + the package file + "!/assets".
std::string PackageFile(const std::string& streamingAssets);

// The platform's folder name: "AssetbundlesIOS", "AssetbundlesAndroid" or otherFolder.
std::string FolderName(PlayerPlatform platform, const std::string& otherFolder);

// Everything after the first "://"; the text itself when there is none.
std::string WithoutScheme(const std::string& url);

// The streaming-assets path of the running program: the resource root.
std::string StreamingAssetsPath();

}  // namespace Engine
