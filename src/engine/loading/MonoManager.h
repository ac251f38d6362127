// The task host of the framework's loaders: a component on the scene object "MonoManager", which
// survives scene switches. The loaders start their stepwise tasks on it; once per frame it also
// delivers the callbacks that the two asset catalogs parked while a bundle was loading.
#pragma once

#include "platform/scene/Component.h"

namespace Engine {

class MonoManager : public platform::Component {
public:
    // The live instance, created in the running scene on first use; null (with an error line)
    // when no scene runs.
    static MonoManager* Instance();

protected:
    // Every frame: Run of the asset catalogs that exist.
    void Update() override;
};

}  // namespace Engine
