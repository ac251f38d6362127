// A UI mask over particle effects: at start it writes its rectangle, in world units, into the
// materials of the particle systems below it as "_MinX", "_MinY", "_MaxX", "_MaxY", so that
// their particles outside the mask are not drawn.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace platform {
class ComponentRegistry;
}

class MyMask : public platform::Component {
public:
    // The clip rectangle (minX, minY, maxX, maxY) of a mask rect (x, y, width, height) whose
    // position converted onto the canvas is `point`, on a screen of that aspect (w / h): UI units
    // over 100, shrunk on screens narrower than 2 : 3.
    static glm::vec4 ClipRect(glm::vec4 rect, glm::vec2 point, float aspect);

protected:
    void Start() override;
};

void RegisterMyMask(platform::ComponentRegistry& registry);
