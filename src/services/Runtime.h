// The services' part of a fresh runtime.
#pragma once

// Ads not bought off, an event bus without handlers, no hooks (services/Hooks.h), then
// Engine::ResetRuntime.
void ResetServicesRuntime();
