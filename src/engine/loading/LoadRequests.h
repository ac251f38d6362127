// Pending bundle requests of the catalog-first loaders. A request lives only inside the catalog's
// completion handler and calls its caller back once, when the bundle load completes.
#pragma once

#include "engine/catalog/AssetCatalog.h"
#include "engine/loading/LoadOverCall.h"

#include <any>
#include <memory>
#include <string>

namespace Engine {

class BundleRequest {
public:
    BundleRequest(LoadOverCall onLoadOver, std::any callBackData)
        : m_onLoadOver(std::move(onLoadOver)), m_callBackData(std::move(callBackData)) {}
    virtual ~BundleRequest() = default;

    LoadOverCall m_onLoadOver;  // may be empty
    std::any m_callBackData;

protected:
    // Hands the path and the request's completion handler to the current catalog.
    static void Send(std::shared_ptr<BundleRequest> request, const std::string& path);
};

// A template from a bundle.
class LoadPrefab : public BundleRequest {
public:
    using BundleRequest::BundleRequest;
    static void Start(const std::string& path, LoadOverCall onLoadOver, std::any callBackData);
};

// A sound from a bundle.
class LoadAudioClip : public BundleRequest {
public:
    LoadAudioClip(LoadOverCall onLoadOver, std::any callBackData, std::string resPath)
        : BundleRequest(std::move(onLoadOver), std::move(callBackData)),
          m_resPath(std::move(resPath)) {}
    static void Start(const std::string& path, LoadOverCall onLoadOver, std::any callBackData);

    std::string m_resPath;
};

}  // namespace Engine

// The same template request as the framework's, for the game-side LoadManager.
class LoadPrefab : public Engine::BundleRequest {
public:
    using BundleRequest::BundleRequest;
    static void Start(const std::string& path, LoadOverCall onLoadOver, std::any callBackData);
};
