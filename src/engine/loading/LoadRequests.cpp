#include "engine/loading/LoadRequests.h"

namespace Engine {

void BundleRequest::Send(std::shared_ptr<BundleRequest> request, const std::string& path) {
    AssetCatalog::Current().LoadAssetObject(
        path, [request = std::move(request)](std::shared_ptr<platform::Asset> asset) {
            if (request->m_onLoadOver)
                request->m_onLoadOver(std::move(asset), request->m_callBackData);
        });
}

void LoadPrefab::Start(const std::string& path, LoadOverCall onLoadOver, std::any callBackData) {
    Send(std::make_shared<LoadPrefab>(std::move(onLoadOver), std::move(callBackData)), path);
}

void LoadAudioClip::Start(const std::string& path, LoadOverCall onLoadOver, std::any callBackData) {
    Send(std::make_shared<LoadAudioClip>(std::move(onLoadOver), std::move(callBackData), path),
         path);
}

}  // namespace Engine

void LoadPrefab::Start(const std::string& path, LoadOverCall onLoadOver, std::any callBackData) {
    Send(std::make_shared<LoadPrefab>(std::move(onLoadOver), std::move(callBackData)), path);
}
