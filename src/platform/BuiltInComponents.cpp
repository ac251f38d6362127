/*
 * Passes the caller's registry through the UI, physics, render and audio registration functions in
 * turn, so one call registers all four groups.
 */
#include "platform/BuiltInComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace platform {

void RegisterBuiltInComponents(ComponentRegistry& registry) {
    RegisterUiComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAudioComponents(registry);
}

}  // namespace platform
