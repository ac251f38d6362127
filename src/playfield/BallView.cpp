/*
 * Carries a ball from loading to its removal. A tap goes to the screen's clickShot; startMove arms
 * the contact rules and starts the lifetime timer. From then on OnTriggerEnter passes contacts to
 * onColl, which picks the effect by m_isBump, then m_isColor, then the cell's colour. The
 * component sits on a child, so moving between layers and removal act on ballObject, the parent.
 */
#include "playfield/BallView.h"

#include "engine/audio/AudioManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "playfield/ChainFeel.h"
#include "playfield/Explosion.h"
#include "playfield/PlayfieldScreen.h"
#include "playfield/Removal.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapView.h"
#include "rules/AppConst.h"

void BallView::Register(platform::ComponentRegistry& registry) {
    registry.Add<BallView>("BallView",
                           {platform::Field("m_MeshRenderer", &BallView::m_MeshRenderer)});
}

void BallView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_MeshRenderer);
}

platform::GameObject& BallView::ballObject() const {
    platform::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject() : GetGameObject();
}

void BallView::Start() {
    ballObject().GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
}

void BallView::setColor(int ind) {
    // Texture names count from 1: ind 0 loads ball1, ind 5 ball6.
    if (ind >= 0 && ind < AppConst::kColourCount && m_MeshRenderer)
        m_MeshRenderer->m_texture = "Texture/Ui/Game/ball" + std::to_string(ind + 1);
    ballObject().SetLayer(TowerLayout::kBallLayer);
    GetGameObject().SetLayer(TowerLayout::kBallLayer);
    m_colorInd = ind;
}

void BallView::changeSkin(int tp) {
    platform::MeshRenderer* mesh = m_MeshRenderer.Get();
    if (!mesh || (tp != kBombSkin && tp != kColourSkin)) return;
    mesh->m_color = {1, 1, 1, 1};
    if (tp == kColourSkin) {
        mesh->m_texture = "Texture/Ui/Game/color";
    } else {
        mesh->m_texture = "Texture/Ui/Game/bump";
        mesh->m_textureOffset = {0.16f, -0.13f};
    }
}

void BallView::clickshoot() {
    if (PlayfieldScreen* screen = CurrentScreen()) screen->clickShot();
}

void BallView::startMove() {
    m_fired = true;
    // The timer belongs to this component; a ball that hits a wall part is removed by onColl
    // instead of waiting for it.
    Invoke("endMove", kLifetime, [this] { endMove(); });
}

void BallView::endMove() {
    RemoveObject(ballObject());
}

void BallView::showEnd() {
    RemoveObject(ballObject());
}

void BallView::OnTriggerEnter(platform::Collider& other) {
    if (m_fired) onColl(other);
}

void BallView::onColl(platform::Collider& other) {
    platform::GameObject& part = other.GetGameObject();
    // Anything not tagged "wall" leaves the ball flying with its sound unspent.
    if (!part.CompareTag("wall")) return;
    PlayfieldScreen* screen = CurrentScreen();
    TrapView* cell = part.GetComponentInParent<TrapView>(true);
    // The bomb flag is tested first, so it wins if both flags are set. Blast makes its own sound
    // and leaves m_isFirst alone.
    if (m_isBump) {
        if (AppConst::m_isTest && screen) screen->setTest();
        Blast(GetTransform().Position(), kBlastRadius, kBlastForce);
        part.SetActive(false);
        RemoveObject(part);
    } else if (m_isColor) {
        int chain = 0;
        if (cell) {
            RemoveObject(cell->GetGameObject());
            // The search takes the hit cell's colour, not the ball's, so a colour ball breaks
            // whichever group it meets.
            chain = cell->search(cell->m_colorInd, 0);
        }
        playFirstSound(ChainFeel::Sound(chain, "smash"));
    } else if (cell && cell->m_colorInd == m_colorInd) {
        auto* own = part.GetComponent<TrapView>();
        int chain = own ? own->search(m_colorInd, 0) : 0;
        playFirstSound(ChainFeel::Sound(chain, "destroyed"));
    } else {
        playFirstSound("change");
        if (cell) cell->changeCcolor(m_colorInd);
    }
    // As triggers, the ball's spheres no longer push other bodies for as long as the ball still
    // exists.
    for (auto* sphere : GetGameObject().GetComponents<platform::SphereCollider>())
        sphere->SetIsTrigger(true);
    RemoveObject(ballObject());
}

void BallView::playFirstSound(const char* name) {
    if (!m_isFirst) return;
    m_isFirst = false;
    Engine::AudioManager::PlayEffectAudio(name, false, false);
}
