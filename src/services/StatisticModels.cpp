/*
 * Enters the component in a registry under its class name.
 */
#include "services/StatisticModels.h"

#include "platform/resources/ComponentRegistry.h"

void StatisticModels::Register(platform::ComponentRegistry& registry) {
    registry.Add<StatisticModels>("StatisticModels");
}
