// The rules' part of a fresh runtime.
#pragma once

// The test layout off, no hooks (rules/Hooks.h), then ResetServicesRuntime.
void ResetRulesRuntime();
