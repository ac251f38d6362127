// A noise flash over a UI graphic: for the length of its curve the graphic draws through a noise
// shader whose strength follows the curve, then it draws plainly again.
#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/resources/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace platform {
class ComponentRegistry;
class Graphic;
}  // namespace platform

class Noise_UI : public platform::Component {
public:
    platform::Ref<platform::Graphic> graphic;
    float intensity = 1.0f;
    platform::AnimationCurve curve{
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    // Made when the component is created; "_ShakeStrength" and "_ProgressRate" drive it.
    std::shared_ptr<platform::Material> material_Noice;
    std::string shakeStrength;
    std::string progressRate;
    float lifeTime = 0.0f;
    float currentTime = 0.0f;

    void Shake();
    void VisitRefs(platform::RefVisitor& visit) override { visit(graphic); }

protected:
    void Awake() override;

private:
    platform::Task Flash();
};

void RegisterNoiseUi(platform::ComponentRegistry& registry);
