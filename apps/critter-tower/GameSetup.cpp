/*
 * Runs the start-up steps in a fixed order: the reset comes first because it would undo the rest.
 */
#include "critter-tower/GameSetup.h"

#include "critter-tower/GameComponents.h"
#include "rules/AppConst.h"
#include "screens/GameScreen.h"
#include "screens/Runtime.h"

void SetUpGame(const platform::RuntimeSetup& setup) {
    ResetScreensRuntime();
    platform::SetUpRuntime(setup);
    UseGameResources();
    InstallGameScreenHooks();
    AppConst::ReadSettings();
}
