#include "engine/loading/MonoManager.h"

#include "engine/catalog/AssetLoadManager.h"
#include "engine/catalog/AssetManager.h"
#include "engine/loading/PersistentHost.h"
#include "platform/scene/Ref.h"

namespace Engine {
namespace {
platform::Ref<MonoManager> g_instance;
}

MonoManager* MonoManager::Instance() {
    if (MonoManager* live = g_instance.Get()) return live;
    MonoManager* made = CreatePersistent<MonoManager>("MonoManager");
    // A null result is stored as well, so the next call tries again to create the host.
    g_instance = made;
    return made;
}

void MonoManager::Update() {
    AssetLoadManager::RunIfCreated();
    AssetManager::RunIfCreated();
}

}  // namespace Engine
