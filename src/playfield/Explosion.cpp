#include "playfield/Explosion.h"

#include "engine/AudioManager.h"
#include "gamescreen/MainGameView.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "playfield/Effects.h"
#include "playfield/Removal.h"
#include "services/AndroidControl.h"

namespace {

constexpr int kBombShockMs = 100;

}  // namespace

void Blast(const glm::vec3& centre, float radius, float force) {
    Engine::AudioManager::PlayEffectAudio("tnt", false, false);
    MainGameView* screen = GameScreen();
    platform::Transform* holder = screen && screen->m_effBg ? screen->m_effBg.Get() : nullptr;
    if (platform::GameObject* effect = SpawnTemplate("Effect_Prefab/Prefab/BombEff", holder)) {
        float heading = screen && screen->m_cameraBg ? screen->m_cameraBg->EulerAngles().y : 0.0f;
        effect->GetTransform().SetPosition(centre);
        effect->GetTransform().SetEulerAngles({0.0f, heading, 0.0f});
    }
    AndroidControl::Instance().PlayShock(kBombShockMs);
    // The force releases the upright lock of each body it reaches; the world locks it again
    // once it rests.
    for (platform::Collider* collider : platform::Physics::OverlapSphere(centre, radius)) {
        if (auto* body = collider->GetGameObject().GetComponent<platform::Rigidbody>())
            body->AddExplosionForce(force, centre, radius);
    }
}
