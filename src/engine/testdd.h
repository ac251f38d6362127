// Diagnostic component: every frame it loads the pool coin template twice and scatters copies of
// it under its own parent.
#pragma once

#include "platform/Component.h"
#include "platform/resources/Asset.h"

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
