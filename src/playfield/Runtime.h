// The play field's part of a fresh runtime.
#pragma once

// No hooks (playfield/Hooks.h), then ResetRulesRuntime.
void ResetPlayfieldRuntime();
