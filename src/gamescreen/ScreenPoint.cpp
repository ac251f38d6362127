/*
 * Projects a world point through a camera and scales the result to HUD canvas units.
 */
#include "gamescreen/ScreenPoint.h"

#include "platform/render/Camera.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/mat4x4.hpp>

namespace {
constexpr float kCanvasWidth = 720.0f;
}

glm::vec2 CanvasPoint(const platform::Transform* camera, const glm::vec3& world) {
    const auto* lens = camera ? camera->GetGameObject().GetComponent<platform::Camera>() : nullptr;
    glm::vec2 screen = platform::Input::ScreenSize();
    if (!lens || screen.x <= 0 || screen.y <= 0) return glm::vec2(0.0f);
    glm::vec4 clip = lens->ViewProjection(screen.x / screen.y) * glm::vec4(world, 1.0f);
    if (clip.w <= 0.0f) return glm::vec2(0.0f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // On a 1080 x 1920 screen the canvas is 1280 high, so ndc (1, 0.5) becomes (360, 320).
    return ndc * 0.5f * glm::vec2(kCanvasWidth, kCanvasWidth * screen.y / screen.x);
}
