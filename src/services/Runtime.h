// The services' part of a fresh runtime.
#pragma once

// Ads not bought off, an event bus without handlers, no vibration setting, then
// Engine::ResetRuntime.
void ResetServicesRuntime();
