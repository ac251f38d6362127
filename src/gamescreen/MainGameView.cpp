/*
 * Ties the play screen to its scene and runs the part of it that works by the frame. Register
 * gives the scene loader a reader for each linked field and gives the UI the methods it may call
 * by name; VisitRefs hands the held references to a visitor. Once running, OnEnable and OnDisable
 * bracket the ad poll, while Update turns the flags set by aiming and the colour ball into what
 * the player sees. The small getters at the end answer with null or zero when a link is missing.
 */
#include "gamescreen/MainGameView.h"

#include "effects/Guidance.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/ScreenLinks.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMethods.h"
#include "playfield/BallView.h"
#include "playfield/TrapGroupView.h"
#include "rules/LoadingView.h"

#include <cstdio>

namespace {

using platform::Field;
using platform::FieldBinding;

// Fields name1 ... nameN of the scene file, one per entry of an array of references.
template <class T, std::size_t N>
void NumberedFields(std::vector<FieldBinding>& fields, const std::string& name,
                    std::array<platform::Ref<T>, N> MainGameView::*member) {
    // Scene names count from 1 and the array from 0: for m_btnTool, i = 0 reads "m_btnTool1" into
    // refs[0] and i = 1 reads "m_btnTool2" into refs[1]. N comes from the member's own type, so
    // resizing an array changes the names expected.
    for (std::size_t i = 0; i < N; ++i) {
        // Both captures are copies, because the reader is called after this loop and its variables
        // are gone.
        fields.push_back({name + std::to_string(i + 1),
                          [member, i](platform::Component& component, const nlohmann::json& value,
                                      const platform::FileObjects& file) {
                              // The cast is unchecked; it holds because these bindings are
                              // registered for MainGameView alone.
                              auto& refs = static_cast<MainGameView&>(component).*member;
                              return platform::FieldReader<platform::Ref<T>>::Read(value, refs[i],
                                                                                   file);
                          }});
    }
}

}  // namespace

// The strings are the scene's keys, so renaming a member must leave its string as it is. The two
// balls and the tower have no binding: they are made during play.
void MainGameView::Register(platform::ComponentRegistry& registry) {
    std::vector<FieldBinding> fields = {
        Field("m_ballBg", &MainGameView::m_ballBg),
        Field("m_ballRunBg", &MainGameView::m_ballRunBg),
        Field("m_trapBg", &MainGameView::m_trapBg),
        Field("m_cameraBg", &MainGameView::m_cameraBg),
        Field("m_effBg", &MainGameView::m_effBg),
        Field("m_lvBg", &MainGameView::m_lvBg),
        Field("m_FailView", &MainGameView::m_FailView),
        Field("m_sizePos1", &MainGameView::m_sizePos1),
        Field("m_sizePos2", &MainGameView::m_sizePos2),
        Field("m_WinView", &MainGameView::m_WinView),
        Field("m_touchTipsL", &MainGameView::m_touchTipsL),
        Field("m_touchTipsR", &MainGameView::m_touchTipsR),
        Field("m_touchGuide", &MainGameView::m_touchGuide),
        Field("m_Camera", &MainGameView::m_Camera),
        Field("m_rEndImg", &MainGameView::m_rEndImg),
        Field("m_rEndTImeTxt", &MainGameView::m_rEndTImeTxt),
        Field("m_timeBg", &MainGameView::m_timeBg),
        Field("m_timeSp", &MainGameView::m_timeSp),
        Field("m_nowLvTxt", &MainGameView::m_nowLvTxt),
        Field("m_ballNumTxt", &MainGameView::m_ballNumTxt),
        Field("m_ballChangeSp", &MainGameView::m_ballChangeSp),
        Field("m_backBtn", &MainGameView::m_backBtn),
        Field("m_backPosY", &MainGameView::m_backPosY),
        Field("m_lvPosY", &MainGameView::m_lvPosY),
        Field("m_leftBtnPosY", &MainGameView::m_leftBtnPosY),
        Field("m_rightBtnPosY", &MainGameView::m_rightBtnPosY),
        Field("m_missscoreTxt", &MainGameView::m_missscoreTxt),
        Field("m_missscoreTxtBg", &MainGameView::m_missscoreTxtBg),
        Field("m_MainMenuView", &MainGameView::m_MainMenuView),
        Field("m_LoadingView", &MainGameView::m_LoadingView),
    };
    NumberedFields(fields, "m_btnTool", &MainGameView::m_btnTool);
    NumberedFields(fields, "m_adLogo", &MainGameView::m_adLogo);
    NumberedFields(fields, "m_toolNumbg", &MainGameView::m_toolNumbg);
    NumberedFields(fields, "m_toolNumtxt", &MainGameView::m_toolNumtxt);
    NumberedFields(fields, "m_animabg", &MainGameView::m_animabg);
    NumberedFields(fields, "m_animafg", &MainGameView::m_animafg);
    NumberedFields(fields, "m_animaNum", &MainGameView::m_animaNum);
    // The list is moved away here, so further bindings must be added above this line.
    registry.Add<MainGameView>("MainGameView", std::move(fields));

    using platform::UiMethods;
    // These methods are found by class and method name and take no arguments; the strings must
    // keep matching what the scene's controls ask for.
    UiMethods::Add("MainGameView", "clickBack", &MainGameView::clickBack);
    UiMethods::Add("MainGameView", "clickShot", &MainGameView::clickShot);
    UiMethods::Add("MainGameView", "changeBall", &MainGameView::changeBall);
    UiMethods::Add("MainGameView", "clickConTool", &MainGameView::clickConTool);
    UiMethods::Add("MainGameView", "clickColorTool", &MainGameView::clickColorTool);
    UiMethods::Add("MainGameView", "onTouchEnter", &MainGameView::onTouchEnter);
    UiMethods::Add("MainGameView", "onTouchMove", &MainGameView::onTouchMove);
    UiMethods::Add("MainGameView", "onTouchClick", &MainGameView::onTouchClick);
    UiMethods::Add("MainGameView", "onTouchExit", &MainGameView::onTouchExit);
}

// Unlike Register, this also covers m_ballNow, m_ballNext and m_TrapGroupView, which are filled
// during play. A new reference field needs a line here even when the scene does not set it.
void MainGameView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_ballBg);
    visit(m_ballRunBg);
    visit(m_trapBg);
    visit(m_cameraBg);
    visit(m_effBg);
    visit(m_lvBg);
    visit(m_FailView);
    visit(m_sizePos1);
    visit(m_sizePos2);
    visit(m_WinView);
    visit(m_touchTipsL);
    visit(m_touchTipsR);
    visit(m_touchGuide);
    visit(m_ballNow);
    visit(m_ballNext);
    visit(m_Camera);
    visit(m_rEndImg);
    visit(m_rEndTImeTxt);
    visit(m_timeBg);
    visit(m_timeSp);
    visit(m_nowLvTxt);
    visit(m_ballNumTxt);
    visit(m_ballChangeSp);
    visit(m_btnTool);
    visit(m_adLogo);
    visit(m_toolNumbg);
    visit(m_toolNumtxt);
    visit(m_animabg);
    visit(m_animafg);
    visit(m_animaNum);
    visit(m_TrapGroupView);
    visit(m_backBtn);
    visit(m_missscoreTxt);
    visit(m_missscoreTxtBg);
    visit(m_MainMenuView);
    visit(m_LoadingView);
}

void MainGameView::Start() {
    for (platform::Transform* marker : {m_sizePos2.Get(), m_sizePos1.Get()})
        if (marker) marker->SetParent(&GetTransform(), true);
}

void MainGameView::OnEnable() {
    // No ad counts as available until the poll has an answer, and the first poll comes 1 s after
    // showing, then at 7 s, 13 s and so on.
    setBtnTp(false);
    InvokeRepeating("IsAdCatch", kAdPollFirst, kAdPollPeriod, [this] { IsAdCatch(); });
}

void MainGameView::OnDisable() {
    // Cancelled by name, so the string must stay the same as in OnEnable.
    CancelInvoke("IsAdCatch");
}

void MainGameView::Update() {
    if (m_isAiming) showAim();
    // The ring's fill is the only clock read here: a fill of 0.5 times 5 s shows "2.5s". Without
    // the ring the text is left as it was.
    if (m_isConShoot && m_rEndImg) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1fs",
                      static_cast<double>(m_rEndImg->GetFillAmount() * kColourBallPeriod));
        hud::SetText(m_rEndTImeTxt, seconds);
    }
    // Back comes last because clickBack may leave the screen. An unlinked panel counts as not
    // shown and so does not block the key.
    if (platform::Input::BackDown() && !hud::Shown(m_WinView) && !hud::Shown(m_FailView))
        clickBack();
}

platform::Transform* MainGameView::effectHolder() const {
    return m_effBg.Get();
}

// The rig's turn about the vertical axis in degrees, or 0 without a rig.
float MainGameView::cameraHeading() const {
    return m_cameraBg ? m_cameraBg->EulerAngles().y : 0.0f;
}

platform::GameObject* MainGameView::getBallObj() const {
    return m_ballNow.Get();
}

// The component may sit on a child of the ball object, so callers should come through here rather
// than ask the object itself.
BallView* BallOf(platform::GameObject* ball) {
    return ball ? ball->GetComponentInChildren<BallView>(true) : nullptr;
}
