/*
 * Resets static state that outlives a scene, so that a new run does not inherit the stop switch,
 * the bundles or the server address of the last one.
 */
#include "engine/Runtime.h"

#include "engine/audio/AudioManager.h"
#include "engine/bundles/AssetBundleManager.h"
#include "engine/catalog/AssetCatalog.h"
#include "net/Runtime.h"

namespace Engine {

void ResetRuntime() {
    AudioManager::m_isStop = false;
    AssetBundleManager::Reset();
    AssetBundleManager::WEB_SERVER_URL.clear();
    AssetCatalog::Install(nullptr);
    Net::ResetRuntime();
}

}  // namespace Engine
