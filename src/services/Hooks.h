// What the services ask of the layers above them, in one place: the game's layers install each
// hook, ResetServicesRuntime empties them all. An empty hook means the layer above has not
// answered.
#pragma once

#include <functional>

struct ServicesHooks {
    // The player's vibration setting, read by AndroidControl::PlayShock: the rules, which hold the
    // player's record, install it. While empty the setting reads as off. Kept across Depose.
    std::function<bool()> vibrationOn;

    static ServicesHooks& Installed();
};
