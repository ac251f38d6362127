// The play field's part of a fresh runtime.
#pragma once

// No game screen to look up, then ResetRulesRuntime.
void ResetPlayfieldRuntime();
