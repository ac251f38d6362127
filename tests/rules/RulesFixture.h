// Each test gets a fresh runtime with its own data folder and preferences store, and fresh game
// managers.
#pragma once

#include "platform/Paths.h"
#include "platform/storage/Preferences.h"
#include "rules/GameManager.h"
#include "rules/LocalDataManager.h"
#include "rules/SaveDataManager.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

struct RulesFixture : ::testing::Test {
    testing_support::FreshRuntime runtime;
    const testing_support::TempFolder& folder = runtime.Data();

    void TearDown() override { testing_support::ResetLayerUnderTest(); }
    // The managers made again from the stored record, as after a restart.
    static void DeposeManagers() {
        GameManager::Depose();
        SaveDataManager::Depose();
        LocalDataManager::Depose();
    }
    static platform::Preferences& Prefs() { return platform::Preferences::Current(); }
};
