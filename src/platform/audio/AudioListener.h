// Marks the object that hears the scene's sounds (usually the camera's); the audio controller
// places its sounds there.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class ComponentRegistry;
class Scene;

class AudioListener : public Component {
public:
    AudioListener() { ++s_count; }
    AudioListener(const AudioListener& other) : Component(other) { ++s_count; }
    ~AudioListener() override { --s_count; }

    static void Register(ComponentRegistry& registry);
    // The first active listener of the scene in tree order, or null; null at once while no
    // listener exists anywhere, the usual answer of a scene without a camera.
    static AudioListener* Find(const Scene& scene);

private:
    inline static int s_count = 0;  // listeners alive, attached or not
};

// Registers AudioSource and AudioListener for templates and scenes.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
