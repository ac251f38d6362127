/*
 * Picks the load route for a sound by asking the current catalog first.
 */
#include "engine/AudioClipLoader.h"

#include "engine/AssetCatalog.h"
#include "engine/LoadRequests.h"
#include "engine/ResourcesLoad.h"

namespace Engine {

void AudioClipLoader::LoadAudioClip(const std::string& path, LoadOverCall callback, std::any data) {
    if (AssetCatalog::Current().HasDicAssetData(path)) {
        // The Engine:: qualifier is needed: unqualified, the name would find this member function.
        Engine::LoadAudioClip::Start(path, std::move(callback), std::move(data));
        return;
    }
    std::shared_ptr<platform::Asset> object = ResourcesLoad::Load(path);
    if (callback) callback(std::move(object), data);
}

}  // namespace Engine
