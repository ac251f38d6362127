/*
 * Plays a timed noise effect on a graphic. Awake builds the material and the property names, Shake
 * puts the material on the graphic and starts Flash, and Flash feeds it a strength and a progress
 * value each frame until the curve ends. Awake must have run before Shake, which otherwise returns
 * without doing anything.
 */
#include "effects/Noise_UI.h"

#include "platform/anim/CurveFieldReader.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

void Noise_UI::Awake() {
    shakeStrength = "_ShakeStrength";
    progressRate = "_ProgressRate";
    material_Noice =
        std::make_shared<platform::Material>("", platform::Color{1, 1, 1, 1}, "", glm::vec2(0.0f));
    material_Noice->SetShader("UI/Noise");
}

void Noise_UI::Shake() {
    if (!graphic || !material_Noice) return;
    graphic->m_material = material_Noice;
    StartCoroutine(Flash());
}

platform::Task Noise_UI::Flash() {
    currentTime = 0.0f;
    lifeTime = curve.EndTime();
    while (currentTime < lifeTime) {
        // Time advances before the curve is read, so the first value written is already one frame
        // in, and the last progress can pass 1: 1.01 s of a 1 s curve gives 1.01.
        currentTime += platform::Time::DeltaTime();
        material_Noice->SetFloat(shakeStrength, curve.Evaluate(currentTime) * intensity);
        material_Noice->SetFloat(progressRate, currentTime / lifeTime);
        co_await platform::NextFrame{};
    }
    // The graphic may have gone while the coroutine was waiting, so it is tested again.
    if (graphic) graphic->m_material = nullptr;
}

void RegisterNoiseUi(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<Noise_UI>(
        "Noise_UI", {Field("graphic", &Noise_UI::graphic), Field("intensity", &Noise_UI::intensity),
                     Field("curve", &Noise_UI::curve)});
}
