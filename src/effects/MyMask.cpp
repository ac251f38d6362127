/*
 * Bounds the drawing of particle effects by a UI rectangle. Start finds the canvas among the
 * scene's roots, converts the object's position onto it, and hands size, point and screen aspect
 * to ClipRect, which does the arithmetic. The four results go into the material of each particle
 * burst below. This happens once, at start, so the bounds reflect the layout and the bursts
 * present at that moment.
 */
#include "effects/MyMask.h"

#include "platform/render/ParticleBurst.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <memory>

glm::vec4 MyMask::ClipRect(glm::vec4 rect, glm::vec2 point, float aspect) {
    float a = aspect < 1.5f ? 1.5f / aspect : 1.0f;
    float x = rect.x + point.x, y = rect.y + point.y;
    // With rect (-50, -20, 100, 40), point (200, 100) and aspect 2, a is 1 and the result is (1.5,
    // 0.8, 2.5, 1.2). Aspect 0.75 makes a 2 and halves all four values.
    return glm::vec4(x, y, x + rect.z, y + rect.w) / 100.0f / a;
}

void MyMask::Start() {
    const platform::Canvas* canvas = nullptr;
    // The loop runs on after a match, so the last root with this name decides.
    for (const platform::Transform* root : GetGameObject().GetScene().Roots())
        if (root->GetGameObject().Name() == "Canvas")
            canvas = root->GetGameObject().GetComponent<platform::Canvas>();
    if (!canvas) return;
    glm::vec3 position = GetTransform().Position();
    glm::vec2 point = canvas->ScreenToCanvas({position.x, position.y});
    glm::ivec2 screen = platform::Input::ScreenSize();
    // The aspect below divides by the height.
    if (screen.y <= 0) return;
    const auto* rect = GetGameObject().GetComponent<platform::UiRect>();
    glm::vec2 size = rect ? rect->m_size : glm::vec2(0.0f);
    // The rectangle is centred on the point, hence the offset of minus half the size. Without a
    // UiRect the size is zero and the bounds shrink to that point.
    glm::vec4 clip = ClipRect({-size.x / 2, -size.y / 2, size.x, size.y}, point,
                              float(screen.x) / float(screen.y));
    std::shared_ptr<platform::Material> shared;
    for (platform::ParticleBurst* burst :
         GetGameObject().GetComponentsInChildren<platform::ParticleBurst>(true)) {
        // Bursts without a material share one, made when the first of them is met. Sharing is fine
        // because they all get the same four values.
        if (!burst->m_material) {
            if (!shared)
                shared = std::make_shared<platform::Material>("", platform::Color{1, 1, 1, 1}, "",
                                                              glm::vec2(0.0f));
            burst->m_material = shared;
        }
        burst->m_material->SetFloat("_MinX", clip.x);
        burst->m_material->SetFloat("_MinY", clip.y);
        burst->m_material->SetFloat("_MaxX", clip.z);
        burst->m_material->SetFloat("_MaxY", clip.w);
    }
}

void RegisterMyMask(platform::ComponentRegistry& registry) {
    registry.Add<MyMask>("MyMask");
}
