// The rules' part of a fresh runtime.
#pragma once

// The test layout off, no game screen or revive hook, then ResetServicesRuntime.
void ResetRulesRuntime();
