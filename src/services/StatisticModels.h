// A scene component of the framework's models with no data or behaviour.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class StatisticModels : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
};
