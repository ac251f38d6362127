/*
 * Sets off explosions: Blast plays the sound, places the effect, shakes the phone and ends with
 * PushAway, which can also be used alone for a push without the show.
 */
#include "playfield/Explosion.h"

#include "engine/audio/AudioManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "playfield/PlayfieldScreen.h"
#include "playfield/TemplateCopies.h"
#include "services/AndroidControl.h"

namespace {

constexpr int kBombShockMs = 100;

}  // namespace

void PushAway(const glm::vec3& centre, float radius, float force) {
    for (platform::Collider* collider : platform::Physics::OverlapSphere(centre, radius)) {
        // Looks for the body on the collider's own object only; a collider without one there is
        // skipped.
        if (auto* body = collider->GetGameObject().GetComponent<platform::Rigidbody>())
            body->AddExplosionForce(force, centre, radius);
    }
}

void Blast(const glm::vec3& centre, float radius, float force) {
    Engine::AudioManager::PlayEffectAudio("tnt", false, false);
    PlayfieldScreen* screen = CurrentScreen();
    platform::Transform* holder = screen ? screen->effectHolder() : nullptr;
    // Without a screen the effect has no parent and heading 0; without the template only the
    // picture is lost, and the shake and push still follow.
    if (platform::GameObject* effect = SpawnTemplate("Effect_Prefab/Prefab/BombEff", holder)) {
        float heading = screen ? screen->cameraHeading() : 0.0f;
        effect->GetTransform().SetPosition(centre);
        effect->GetTransform().SetEulerAngles({0.0f, heading, 0.0f});
    }
    AndroidControl::Instance().PlayShock(kBombShockMs);
    PushAway(centre, radius, force);
}
