// A bundle opened from arbitrary bytes: the archive, its manifest, its members and the folder
// manifest read from it.
#include "FuzzSettings.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/resources/TextAsset.h"

#include <cstdint>

CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened = platform::AssetBundle::LoadFromMemory({data, data + size});
    if (!opened.Ok()) return 0;
    const auto& bundle = opened.Value();
    for (const std::string& name : bundle->GetAllAssetNames()) {
        (void)bundle->ReadMember(name);
        // Text members go through the loader; pictures and templates have fuzz targets of their
        // own.
        if (name.ends_with(".txt") || name.ends_with(".json")) bundle->LoadAsset(name);
    }
    if (auto manifest = platform::AssetBundleManifest::Load(*bundle); manifest.Ok())
        manifest.Value()->GetAllDependencies("a.u3d");
    bundle->Unload(true);
    return 0;
}
