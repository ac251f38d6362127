/*
 * Walks a scene root by root for its listener and enters both audio components in the registry.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSource.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/Scene.h"

namespace platform {

void AudioListener::Register(ComponentRegistry& registry) {
    registry.Add<AudioListener>("AudioListener");
}

AudioListener* AudioListener::Find(const Scene& scene) {
    // The count covers listeners in every scene and detached ones, so a nonzero value does not
    // promise a hit here.
    if (s_count == 0) return nullptr;
    for (const Transform* root : scene.Roots())
        if (auto* found = root->GetGameObject().GetComponentInChildren<AudioListener>())
            return found;
    return nullptr;
}

void RegisterAudioComponents(ComponentRegistry& registry) {
    AudioSource::Register(registry);
    AudioListener::Register(registry);
}

}  // namespace platform
