// The framework's load diagnostic, not a test: every frame it loads the pool coin template twice
// through LoadManager (the one caller of LoadPrefab) and scatters copies under its own parent. No
// shipped scene holds it; add it to one to watch catalog and bundle loads at work.
#pragma once

#include "platform/resources/Asset.h"
#include "platform/scene/Component.h"

#include <any>
#include <memory>

namespace platform {
class ComponentRegistry;
}

class testdd : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Copies the loaded template under this component's parent at a random spot of a
    // 1280 x 720 area centred on it; a null or non-template object adds nothing.
    void AddCoin(std::shared_ptr<platform::Asset> object, const std::any& data);

protected:
    // Every frame: two loads of "Prefab/Pool/coin_102".
    void Update() override;
};
