/*
 * Asks the current catalog about the path, then either hands path, callback and data to a bundle
 * request or loads in place.
 */
#include "engine/audio/AudioClipLoader.h"

#include "engine/catalog/AssetCatalog.h"
#include "engine/loading/LoadRequests.h"
#include "engine/loading/ResourcesLoad.h"

namespace Engine {

void AudioClipLoader::LoadAudioClip(const std::string& path, LoadOverCall callback, std::any data) {
    if (AssetCatalog::Current().HasDicAssetData(path)) {
        Engine::LoadAudioClip::Start(path, std::move(callback), std::move(data));
        return;
    }
    std::shared_ptr<platform::Asset> object = ResourcesLoad::Load(path);
    // Called whatever Load returned, so the callback has to cope with a null asset.
    if (callback) callback(std::move(object), data);
}

}  // namespace Engine
