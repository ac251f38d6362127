// Each test gets its own data folder and preferences store, and fresh game managers.
#pragma once

#include "engine/AudioController.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "rules/GameManager.h"
#include "rules/LocalDataManager.h"
#include "rules/SaveDataManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

struct RulesFixture : ::testing::Test {
    testing_support::TempFolder folder;

    void SetUp() override {
        platform::SetDataFolder(folder.Path());
        platform::Preferences::SetCurrent(std::make_unique<platform::Preferences>(folder.Path()));
        DeposeManagers();
    }
    void TearDown() override {
        DeposeManagers();
        GameManager::SetGameScreenHook({});
        // A sound controller made without the game's components keeps its missing template.
        Engine::AudioController::Depose();
        platform::Preferences::SetCurrent(nullptr);
    }
    static void DeposeManagers() {
        GameManager::Depose();
        SaveDataManager::Depose();
        LocalDataManager::Depose();
    }
    static platform::Preferences& Prefs() { return platform::Preferences::Current(); }
};
