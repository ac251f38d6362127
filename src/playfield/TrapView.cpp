/*
 * Takes one tower cell from its colouring through going live and being recoloured to its removal.
 * init leaves the cell held still with a frozen animal; setTp then sets m_isInit, without which a
 * search cannot break the cell. search walks the neighbour lists through the TowerCells adapter,
 * which passes each matching cell to breakCell. Both removal paths, breakCell and lightClear,
 * loosen what stood on the cell, set m_isDel and then remove the object, in that order.
 */
#include "playfield/TrapView.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "playfield/Cascade.h"
#include "playfield/CellSkin.h"
#include "playfield/ChainFeel.h"
#include "playfield/Explosion.h"
#include "playfield/PlayfieldScreen.h"
#include "playfield/Removal.h"
#include "playfield/SameColourSearch.h"
#include "playfield/TemplateCopies.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapGroupView.h"
#include "playfield/TrapViewfw.h"
#include "rules/GameManager.h"
#include "services/AndroidControl.h"

#include <string>

namespace {

constexpr float kBombRadius = 60.0f;
constexpr float kBombForce = 2500.0f;
// Shared by the colour blend and the delayed animal swap, so the blend ends as the new animal
// appears.
constexpr float kRecolourDelay = 0.5f;
constexpr float kRecolourEffectTime = 2.0f;

platform::Transform* EffectHolder() {
    PlayfieldScreen* screen = CurrentScreen();
    return screen ? screen->effectHolder() : nullptr;
}

// An effect under the game screen's effect holder at a world position.
platform::GameObject* SpawnEffect(const std::string& path, const glm::vec3& position) {
    platform::GameObject* effect = SpawnTemplate(path, EffectHolder());
    if (effect) effect->GetTransform().SetPosition(position);
    return effect;
}

}  // namespace

// The tower's cells as the search sees them. Cells removed this frame still exist.
struct TowerCells {
    using Cell = TrapView*;
    // Read by search after the walk, for the vibration and the chain report.
    int broken = 0;
    bool Exists(Cell cell) const { return cell != nullptr; }
    // m_isDel keeps a cell from matching twice: breakCell sets it while the object may still exist
    // this frame.
    bool CanBreak(Cell cell, int ind) const {
        return cell && !cell->m_isDel && cell->m_colorInd == ind && cell->m_isInit;
    }
    void Break(Cell cell, int num) {
        cell->breakCell(num);
        ++broken;
    }
    std::size_t NeighbourCount(Cell cell) const { return cell->m_list.size(); }
    Cell Neighbour(Cell cell, std::size_t i) const { return cell->m_list[i].Get(); }
};

void TrapView::Register(platform::ComponentRegistry& registry) {
    registry.Add<TrapView>("TrapView");
}

// Covers all the Ref members of the class; a new one must be added here for the visitor to see it.
void TrapView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_trapfw);
    visit(m_TrapfloorView);
    visit(m_TrapGroupView);
    visit(m_TrapAnimalView);
    visit(m_list);
}

// Null when the cell has no body, so each caller tests the result.
platform::Rigidbody* TrapView::body() const {
    return GetGameObject().GetComponent<platform::Rigidbody>();
}

void TrapView::init() {
    m_trapfw = GetGameObject().GetComponentInChildren<TrapViewfw>(true);
    holdStill();
    setColor();
}

void TrapView::setColor() {
    int ind = GameManager::Instance().getColorInd();
    addAnimal(ind);
    m_colorInd = ind;
    if (m_TrapAnimalView) m_TrapAnimalView->doStop();
}

// ind must be 0 to 5, as it indexes TrapNames unchecked; 2 loads "Prefab/MainGame/TrapC". An
// animal already in the cell is not removed here, only its reference is replaced, so changeCcolor
// removes the old one itself.
void TrapView::addAnimal(int ind) {
    std::string path = "Prefab/MainGame/" + std::string(TrapNames[static_cast<std::size_t>(ind)]);
    platform::GameObject* animal = SpawnTemplate(path, &GetTransform());
    // Cleared before the spawn is tested, so a failed spawn leaves null, not a reference to the
    // previous animal.
    m_TrapAnimalView = nullptr;
    if (!animal) return;
    platform::Transform& at = animal->GetTransform();
    at.SetLocalPosition(glm::vec3(0.0f));
    at.SetLocalEulerAngles(glm::vec3(0.0f));
    at.SetLocalScale(glm::vec3(1.0f));
    m_TrapAnimalView = animal->GetComponent<TrapAnimalView>();
}

void TrapView::initColor(bool isShow) {
    if (!isShow && m_TrapAnimalView) m_TrapAnimalView->GetGameObject().SetActive(false);
}

void TrapView::setTp(bool isBt) {
    if (m_TrapAnimalView) m_TrapAnimalView->GetGameObject().SetActive(true);
    // Set for held cells too: isBt only chooses the body's state, and a cell held still can be
    // broken.
    m_isInit = true;
    GetGameObject().SetLayer(TowerLayout::kTrapLayer);
    if (isBt) {
        holdStill();
    } else {
        freeUnderGravity();
    }
    PlayfieldScreen* screen = CurrentScreen();
    if (screen && screen->ballInd() == m_colorInd && m_TrapAnimalView) m_TrapAnimalView->doWait();
}

void TrapView::setToolTp(int ind) {
    // Without this, setting the same tool twice would hang a second marker on the cell.
    if (ind == m_toolInd) return;
    m_toolInd = ind;
    const char* marker = ind == kBombTool        ? "Prefab/fx/fire"
                         : ind == kLightningTool ? "Prefab/fx/lighting"
                                                 : nullptr;
    if (!marker) return;
    if (platform::GameObject* effect = SpawnTemplate(marker, &GetTransform())) {
        platform::Transform& at = effect->GetTransform();
        at.SetLocalPosition(glm::vec3(0.0f));
        at.SetLocalEulerAngles(glm::vec3(0.0f));
        at.SetLocalScale(glm::vec3(1.0f));
    }
}

void TrapView::changeCcolor(int ind) {
    // Checked before anything changes, because blendTo and the delayed addAnimal index TrapNames
    // with it: 6 only logs, and the old animal stays.
    if (ind < 0 || ind >= static_cast<int>(TrapNames.size())) {
        platform::Log::Warning("changeCcolor: colour index {} is not one of the six colours", ind);
        return;
    }
    if (m_TrapAnimalView) {
        RemoveObject(m_TrapAnimalView->GetGameObject());
        m_TrapAnimalView = nullptr;
    }
    blendTo(ind);
    if (platform::GameObject* effect =
            SpawnEffect("Prefab/fx/changecolor", GetTransform().Position())) {
        effect->GetTransform().SetLocalScale(glm::vec3(2.2f));
        RemoveAfter(*effect, kRecolourEffectTime);
    }
    // The step lives on this cell: when the cell is gone before it is due, it never runs.
    CancelInvoke("changeColor");
    // Until this step runs, m_colorInd keeps the old colour, so a search within that half second
    // still matches the cell by it, although its look is already blending.
    Invoke("changeColor", kRecolourDelay, [this, ind] {
        // Null here unless the cell was given an animal during the wait; that one must go, or two
        // would stand in the cell.
        if (m_TrapAnimalView) RemoveObject(m_TrapAnimalView->GetGameObject());
        addAnimal(ind);
        // Set before setTp, which compares it with the loaded ball. doStop also comes first, so
        // that setTp can still set a matching animal moving.
        m_colorInd = ind;
        if (m_TrapAnimalView) m_TrapAnimalView->doStop();
        setTp(false);
    });
}

// Reads the target colour from the CellSkin on the template's root without spawning the animal.
// With no mesh or no skin the blend is skipped, and the rest of the recolouring goes on.
void TrapView::blendTo(int ind) {
    auto* mesh = GetGameObject().GetComponent<platform::MeshRenderer>();
    auto animal = platform::Resources::Load<platform::Prefab>(
        "Prefab/MainGame/" + std::string(TrapNames[static_cast<std::size_t>(ind)]));
    const CellSkin* skin = animal ? animal->Root().GetComponent<CellSkin>() : nullptr;
    if (!mesh || !skin) return;
    // Ends a blend still running from an earlier recolouring, which would otherwise write the same
    // colour as the new one.
    platform::Tweens::Main().Kill(mesh);
    // The callbacks hold a Ref and test it on each call, since the cell can be removed while the
    // blend runs.
    platform::Ref<platform::MeshRenderer> look = mesh;
    const platform::Color& to = skin->m_color;
    platform::DOColor<glm::vec4>([look] { return look ? look->m_color : glm::vec4(0.0f); },
                                 [look](const glm::vec4& c) {
                                     if (look) look->m_color = c;
                                 },
                                 {to.r, to.g, to.b, to.a}, kRecolourDelay, mesh);
}

void TrapView::lightClear() {
    glm::vec3 angles = GetTransform().EulerAngles() + glm::vec3(0.0f, 90.0f, 0.0f);
    if (platform::GameObject* effect =
            SpawnEffect("Prefab/fx/LightningStrike", GetTransform().Position())) {
        effect->GetTransform().SetLocalScale(glm::vec3(5.0f));
        effect->GetTransform().SetEulerAngles(angles);
        RemoveAfter(*effect, 1.5f);
    }
    LoosenWhatStoodOn(*this);
    m_isDel = true;
    RemoveObject(GetGameObject());
}

int TrapView::search(int ind, int num) {
    // Taken before the search, because breaking this cell detaches it and the chain report still
    // needs the place.
    glm::vec3 at = GetTransform().Position();
    TowerCells cells;
    SearchSameColour(cells, this, ind, num);
    // A chain of 7 gives one vibration of ShockMs(7) and one report of 7; a search that breaks
    // nothing gives neither.
    if (cells.broken > 0) {
        AndroidControl::Instance().PlayShock(ChainFeel::ShockMs(cells.broken));
        if (PlayfieldScreen* screen = CurrentScreen()) screen->chainBroken(cells.broken, at);
    }
    return cells.broken;
}

void TrapView::breakCell(int num) {
    // The booster acts while the cell is still in the tower, where its position, group and colour
    // can be read. A cell with tool 0 skips both branches.
    if (m_toolInd == kLightningTool) {
        if (m_TrapGroupView) m_TrapGroupView->setLightClear(m_colorInd);
    } else if (m_toolInd == kBombTool) {
        Blast(GetTransform().Position(), kBombRadius, kBombForce);
    }
    // Two positions are kept: the local one places the feather burst under the effect holder, the
    // world one goes to scoreAt.
    glm::vec3 localPosition = GetTransform().LocalPosition();
    glm::vec3 place = GetTransform().Position();  // before the removal detaches the cell
    LoosenWhatStoodOn(*this);
    m_isDel = true;
    RemoveObject(GetGameObject());
    if (PlayfieldScreen* screen = CurrentScreen()) {
        screen->breakTrap(m_colorInd);
        screen->scoreAt(place);
        screen->addScore(1);
    }
    // num decides only about the burst; the removal and the score are already done.
    if (!ShowsFeatherBurst(num)) return;
    if (platform::GameObject* effect = SpawnTemplate("Prefab/fx/featherblast", EffectHolder())) {
        platform::Transform& at = effect->GetTransform();
        at.SetLocalPosition(localPosition);
        at.SetLocalScale(glm::vec3(1.0f));
        float x = platform::Random::value() * 360.0f;
        float y = platform::Random::value() * 360.0f;
        float z = platform::Random::value() * 360.0f;
        at.SetLocalEulerAngles({x, y, z});
        RemoveAfter(*effect, 3.0f);
    }
}

// Unlike freeUnderGravity, this leaves constraints, vertical lock and velocity as they are.
void TrapView::setTest(bool isStart) {
    if (isStart) {
        if (platform::Rigidbody* rb = body()) {
            rb->SetUseGravity(true);
            rb->SetIsKinematic(false);
        }
    } else {
        holdStill();
    }
}

void TrapView::holdStill() {
    if (platform::Rigidbody* rb = body()) {
        rb->SetUseGravity(false);
        rb->SetIsKinematic(true);
    }
}

void TrapView::freeUnderGravity() {
    if (platform::Rigidbody* rb = body()) {
        // Read before the next line clears it; it decides below whether the old speed is dropped.
        const bool wasHeld = rb->IsKinematic();
        rb->SetIsKinematic(false);
        rb->SetUseGravity(true);
        rb->SetConstraints(platform::RigidbodyConstraints::None);
        // Already free, it keeps its lock as it is: a struck cell being recoloured stays let go
        // and keeps its motion until it rests.
        rb->SetVerticalLock(true);
        if (wasHeld) {
            // A body held still keeps the speed of its last move (the tower's placement), which
            // must not carry over into the fall.
            rb->SetVelocity(glm::vec3(0.0f));
            rb->SetAngularVelocity(glm::vec3(0.0f));
        }
        // Physics does not step a sleeping body, so without this the cell could hang where it
        // rested.
        rb->WakeUp();
    }
}

void TrapView::holdAsBase() {
    enableBox();
    GetGameObject().SetLayer(TowerLayout::kTrapLayer);
    if (platform::Rigidbody* rb = body()) {
        // holdStill leaves the speed alone; here it is dropped, so a cell caught while falling
        // brings none into the base.
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetUseGravity(false);
        rb->SetIsKinematic(true);
        rb->SetConstraints(platform::RigidbodyConstraints::None);
    }
}

void TrapView::enableBox() {
    if (auto* box = GetGameObject().GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}
