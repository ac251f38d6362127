// A bundle opened from arbitrary bytes: the archive, its manifest, its members and the folder
// manifest read from it.
#include "FuzzSettings.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/resources/TextAsset.h"

#include <cstdint>

CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto bundle = platform::AssetBundle::LoadFromMemory({data, data + size}, error);
    if (!bundle) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->ReadMember(name, error);
        // Text members go through the loader; pictures and templates have fuzz targets of their
        // own.
        if (name.ends_with(".txt") || name.ends_with(".json")) bundle->LoadAsset(name);
    }
    if (auto manifest = platform::AssetBundleManifest::Load(*bundle, error))
        manifest->GetAllDependencies("a.u3d");
    bundle->Unload(true);
    return 0;
}
