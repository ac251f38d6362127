// Aiming, touch input and the ball queue.
#include "effects/Guidance.h"
#include "engine/audio/AudioManager.h"
#include "engine/loading/ResourcesLoad.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ShotForce.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "playfield/BallView.h"
#include "playfield/TemplateCopies.h"
#include "playfield/TrapGroupView.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"

#include <memory>
#include <string>

namespace {

constexpr glm::vec3 kLoadedPlace{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kNextPlace{1.0f, 0.0f, 0.0f};
constexpr float kNextScale = 0.5f;
constexpr float kBallGrowFrom = 0.1f;
constexpr float kBallGrow = 0.2f;
constexpr float kSwapGrowFrom = 0.01f;
constexpr float kLoadArc = -1.0f;  // the ball coming forward dips; the one going back rises
constexpr float kBackArc = 1.0f;

// A ball is shot through its body and hits through its solid collider: a template without either
// would leave a level with no shot possible, so it is refused, said once per loaded template.
bool UsableBallTemplate(const std::string& path) {
    // The weak pointer remembers which template was checked without keeping it loaded. Once that
    // template is unloaded, lock() gives null and the next one loaded is checked afresh.
    static std::weak_ptr<platform::GameObject> s_checked;
    static bool s_usable = false;
    std::shared_ptr<platform::GameObject> original =
        ResourcesLoad::Load<platform::GameObject>(path);
    if (!original) return true;  // missing: the spawn says so
    if (s_checked.lock() == original) return s_usable;
    s_checked = original;
    bool solid = false;
    for (const platform::Collider* collider :
         original->GetComponentsInChildren<platform::Collider>(true))
        solid = solid || !collider->IsTrigger();
    const char* missing = !original->GetComponentInChildren<platform::Rigidbody>(true)
                              ? "a Rigidbody"
                          : !solid ? "a collider that is not a trigger"
                                   : nullptr;
    s_usable = missing == nullptr;
    if (missing)
        platform::Log::Error(
            "the ball template {}.prefab has no {}; it is refused, no ball can be shot", path,
            missing);
    return s_usable;
}

}  // namespace

// Records where the finger went down and how the rig stood. onTouchMove measures from both, and
// onTouchClick shoots only if no drag has begun since.
void MainGameView::onTouchEnter() {
    glm::vec2 pointer = platform::Input::PointerPosition();
    m_touchSPos = {pointer, 0.0f};
    m_isMove = false;
    m_isAiming = true;
    if (!m_cameraBg) return;
    m_rotaVal = m_cameraBg->LocalEulerAngles().y;
    // Ended, not paused: nothing resumes a turn the finger took over.
    platform::Tweens::Main().Kill(&m_cameraBg->GetGameObject());
}

void MainGameView::onTouchMove() {
    float dx = platform::Input::PointerPosition().x - m_touchSPos.x;
    // Squaring covers both directions: with a threshold of 10, a dx of -12 gives 144 against 100
    // and starts a drag. Once m_isMove is set the test is skipped, so sliding back to the start
    // does not turn the drag into a tap.
    if (!m_isMove && dx * dx <= kDragThreshold * kDragThreshold) return;
    m_isMove = true;
    stopAiming();
    if (m_cameraBg)
        m_cameraBg->SetLocalEulerAngles({0.0f, dx / kPixelsPerTurn * 360.0f + m_rotaVal, 0.0f});
}

void MainGameView::onTouchClick() {
    stopAiming();
    if (!m_isMove) clickShot();
}

void MainGameView::onTouchExit() {
    stopAiming();
    // The hints go only after a drag; a mere tap leaves them up.
    if (!m_isMove) return;
    for (auto* hint : {&m_touchTipsL, &m_touchTipsR})
        if (hud::Shown(*hint)) hud::Show(*hint, false);
    hud::Show(m_touchGuide, false);
}

// Used by both showAim and clickShot, so the preview and the real shot get the same push for the
// same pointer. If both markers are missing the aiming area has no size, which leaves no sideways
// push and the fixed upward 9.5 * 840 = 7980.
glm::vec3 MainGameView::shotPush() const {
    glm::vec3 p1 = m_sizePos1 ? m_sizePos1->LocalPosition() : glm::vec3(0.0f);
    glm::vec3 p2 = m_sizePos2 ? m_sizePos2->LocalPosition() : glm::vec3(0.0f);
    glm::vec2 screen = platform::Input::ScreenSize();
    glm::vec3 force =
        ShotForce(p1, p2, screen, platform::Input::PointerPosition(), AppConst::m_isTest);
    // The HUD lies in the camera's view plane, so its axes are the camera's.
    return m_Camera ? m_Camera->TransformDirection(force) : force;
}

void MainGameView::showAim() {
    platform::GameObject* ball = m_ballNow.Get();
    BallView* view = BallOf(ball);
    // Covers the states in which clickShot refuses a loaded ball, such as a running swap, so no
    // path is drawn for a shot that could not be made.
    if (!m_isStartGame || m_isChange || m_isEnd || !view || !m_trapBg || !m_effBg) {
        m_aimPreview.Hide();
        return;
    }
    glm::quat facing = m_Camera ? m_Camera->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    m_aimPreview.Show(*view, ball->GetTransform().Position(), shotPush(), *m_trapBg, facing,
                      *m_effBg);
}

void MainGameView::stopAiming() {
    m_isAiming = false;
    m_aimPreview.Hide();
}

void MainGameView::clickShot() {
    GameManager& game = GameManager::Instance();
    platform::GameObject* ball = m_ballNow.Get();
    // A count of 0 must still pass: addBall takes a ball off the count when loading it, so the
    // last ball is fired with the count already at 0.
    if (!m_isStartGame || m_isChange || m_isEnd || !ball || game.m_ballNum < 0) return;
    // The first shot shows the touch area is understood: the spotlight goes, the hints stay.
    hud::Show(m_touchGuide, false);
    glm::vec3 world = shotPush();
    ball->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* body = ball->GetComponentInChildren<platform::Rigidbody>(true)) {
        // Has to come before AddForce, because a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        body->AddForce(world);
    }
    // Keeps the world position while moving the ball out of the queue's holder and in with the
    // running balls.
    ball->GetTransform().SetParent(m_ballRunBg.Get(), true);
    if (BallView* view = BallOf(ball)) view->startMove();
    // Comes after the fired ball is dealt with, since addBall puts another ball, or null, into
    // m_ballNow.
    addBall();
    Engine::AudioManager::PlayEffectAudio("shoot", false, false);
}

// Returns null when the holder is missing, the template is refused or the spawn fails. Callers
// store that null as it is, and clickShot and changeBall then do nothing.
platform::GameObject* MainGameView::makeBall(int colour, const glm::vec3& position, float scale) {
    if (!m_ballBg || !UsableBallTemplate(kBallPath)) return nullptr;
    platform::GameObject* ball =
        SpawnTemplatePlaced(kBallPath, *m_ballBg, position, glm::vec3(0.0f));
    if (!ball) return nullptr;
    // Held still until fired.
    if (auto* body = ball->GetComponentInChildren<platform::Rigidbody>(true))
        body->SetIsKinematic(true);
    ball->GetTransform().SetLocalScale(glm::vec3(kBallGrowFrom));
    platform::DOScale(ball->GetTransform(), scale, kBallGrow).SetEase(platform::Ease::Linear);
    if (BallView* view = BallOf(ball)) view->setColor(colour);
    return ball;
}

// Moves the queue on by one: the waiting ball is loaded, or a new one made if none waits, and
// another is made behind it while the count allows. With a count of 2, the label shows 2, the
// count drops to 1 and a waiting ball is made. The next call shows 1, drops to 0 and makes none,
// and the call after that goes to outOfBalls.
void MainGameView::addBall() {
    GameManager& game = GameManager::Instance();
    if (game.m_ballNum <= 0) {
        outOfBalls();
        return;
    }
    // Kept before the next line overwrites it: this is the colour the waiting ball was made with.
    int ind = m_ballNextInd;
    if (m_TrapGroupView) m_ballNextInd = m_TrapGroupView->getActColorInd();
    if (platform::GameObject* next = m_ballNext.Get()) {
        // Blocks shots and swaps until the ball has arrived and the callback clears the flag.
        m_isChange = true;
        m_ballNow = next;
        hud::Show(m_ballNumTxt, false);
        platform::Ref<MainGameView> self = this;
        platform::Transform& t = next->GetTransform();
        platform::Sequence load = platform::Tweens::Main().NewSequence();
        load.Insert(0, platform::DOLocalJump(t, kLoadedPlace, kLoadArc, 1, kBallLoad));
        load.Insert(0, platform::DOScale(t, 1.0f, kBallLoad));
        load.InsertCallback(kBallLoad, [self] {
            if (!self || self->m_isEnd) return;
            if (GameManager::Instance().m_ballNum > 0) hud::Show(self->m_ballChangeSp, true);
            hud::Show(self->m_ballNumTxt, true);
            self->m_isChange = false;
        });
    } else {
        m_ballNow = makeBall(ind, kLoadedPlace, 1.0f);
    }
    // Written before the count is lowered, so the number includes the ball now loaded.
    hud::SetText(m_ballNumTxt, std::to_string(game.m_ballNum));
    // While m_isConShoot is set, loading costs no ball.
    if (!m_isConShoot) game.m_ballNum -= 1;
    m_ballInd = ind;
    if (m_TrapGroupView) m_TrapGroupView->setActColor(ind);
    BallView* loaded = BallOf(m_ballNow.Get());
    if (m_isConShoot && loaded) {
        loaded->m_isColor = true;
        loaded->changeSkin(BallView::kColourSkin);
    }
    if (game.m_ballNum <= 0) {
        m_ballNext = nullptr;
        hud::Show(m_ballChangeSp, false);
    } else {
        m_ballNext = makeBall(m_ballNextInd, kNextPlace, kNextScale);
        if (platform::Transform* swap = hud::TransformOf(m_ballChangeSp)) {
            swap->SetLocalScale(glm::vec3(kSwapGrowFrom));
            platform::DOScale(*swap, 1.0f, kBallGrow);
        }
    }
    if (AppConst::m_isTest && loaded) {
        loaded->m_isBump = true;
        loaded->changeSkin(BallView::kBombSkin);
    }
}

// Exchanges the loaded and the waiting ball. The tweens start at once, but the members change
// places only in the callback, and m_isChange keeps shots and further swaps out in between.
void MainGameView::changeBall() {
    platform::GameObject* now = m_ballNow.Get();
    platform::GameObject* next = m_ballNext.Get();
    if (!now || !next || m_isChange) return;
    m_isChange = true;
    showBallHud(false);
    platform::Sequence swap = platform::Tweens::Main().NewSequence();
    swap.Insert(0, platform::DOLocalJump(now->GetTransform(), kNextPlace, kBackArc, 1, kBallLoad));
    swap.Insert(0, platform::DOScale(now->GetTransform(), kNextScale, kBallLoad));
    swap.Insert(0,
                platform::DOLocalJump(next->GetTransform(), kLoadedPlace, kLoadArc, 1, kBallLoad));
    swap.Insert(0, platform::DOScale(next->GetTransform(), 1.0f, kBallLoad));
    platform::Ref<MainGameView> self = this;
    swap.InsertCallback(kBallSwap, [self] {
        if (!self) return;
        self->showBallHud(true);
        self->m_isChange = false;
        std::swap(self->m_ballNow, self->m_ballNext);
        // The colours must change places along with the balls, because addBall takes m_ballNextInd
        // as the colour of the ball it brings forward. With 2 loaded and 5 waiting, 5 becomes the
        // active colour and 2 waits.
        std::swap(self->m_ballInd, self->m_ballNextInd);
        if (self->m_TrapGroupView) self->m_TrapGroupView->setActColor(self->m_ballInd);
    });
}
