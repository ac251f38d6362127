/*
 * Hands the one registry to each component class's own static Register, so a further component
 * type needs a call here before scenes can name it.
 */
#include "rules/GameComponents.h"

#include "engine/testdd.h"
#include "rules/AppInit.h"
#include "rules/DontDestroyOnSwitch.h"
#include "rules/LoadView.h"
#include "services/StatisticModels.h"

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    AppInit::Register(registry);
    LoadView::Register(registry);
    DontDestroyOnSwitch::Register(registry);
    StatisticModels::Register(registry);
    testdd::Register(registry);
}
