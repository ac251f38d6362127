/*
 * Each frame requests the same template twice and, for each answer that is a template, places one
 * copy in the scene. The loader may answer later than the frame that asked, so the callback holds
 * a checked reference to the component, not a bare pointer.
 */
#include "engine/loading/testdd.h"

#include "engine/loading/LoadManager.h"
#include "platform/Random.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"

void testdd::Register(platform::ComponentRegistry& registry) {
    registry.Add<testdd>("testdd");
}

void testdd::Update() {
    for (int i = 0; i < 2; ++i)
        LoadManager::LoadPrefab(LoadManager::PATH_PREFAB_POOL + "coin_102",
                                // A bundle load may answer after this component is gone.
                                [self = platform::Ref<testdd>(this)](
                                    std::shared_ptr<platform::Asset> object, const std::any& data) {
                                    if (self) self->AddCoin(std::move(object), data);
                                },
                                {});
}

void testdd::AddCoin(std::shared_ptr<platform::Asset> object, const std::any&) {
    auto* prefab = dynamic_cast<platform::Prefab*>(object.get());
    if (!prefab) return;
    platform::Transform* parent = GetTransform().Parent();
    // A component at the top of the hierarchy has no parent, so its copies go to the top of its
    // scene.
    platform::GameObject& coin =
        parent ? platform::Instantiate(prefab->Root(), parent)
               : platform::Instantiate(prefab->Root(), GetGameObject().GetScene());
    int a = int(platform::Random::value() * 1280);
    int b = int(platform::Random::value() * 720);
    coin.GetTransform().SetLocalScale({1, 1, 1});
    // Random values 0.25 and 0.5 give a = 320 and b = 360, so the copy lands at (-320, 0).
    coin.GetTransform().SetLocalPosition({float(a - 640), float(b - 360), 0});
}
