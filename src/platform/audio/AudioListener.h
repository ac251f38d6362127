// Marks the object that hears the scene's sounds (usually the camera's); the audio controller
// places its sounds there.
#pragma once

#include "platform/Component.h"

namespace platform {

class ComponentRegistry;
class Scene;

class AudioListener : public Component {
public:
    static void Register(ComponentRegistry& registry);
    // The first active listener of the scene in tree order, or null.
    static AudioListener* Find(const Scene& scene);
};

// Registers AudioSource and AudioListener for templates and scenes.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
