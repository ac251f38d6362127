// What the rules ask of the layers above them, in one place: the game's set-up installs each hook
// (InstallGameScreenHooks), ResetRulesRuntime empties them all. An empty hook means the layer
// above has not answered. Kept across Depose, as the screens outlive the managers.
#pragma once

#include <functional>

struct RulesHooks {
    // Has the running game screen set up the level GameManager::initGame drew.
    std::function<void()> initGameView;
    // Has the running game screen give the extra balls of a revive (GameManager::reStartGame).
    std::function<void()> saveGame;

    static RulesHooks& Installed();
};
