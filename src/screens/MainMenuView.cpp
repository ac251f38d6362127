/*
 * Runs the menu panel and the pieces around it that slide away during play. Start records where
 * the buttons and clouds rest, and initView then rebuilds the menu from those positions, so the
 * recording has to come first. clickStartMissGame hands over to the game screen and moves the
 * pieces aside; the next initView brings them back. The settings clicks flip flags in the shared
 * UserInfo, and the sound flag is also copied, inverted, into AudioManager::m_isStop.
 */
#include "screens/MainMenuView.h"

#include "engine/audio/AudioManager.h"
#include "engine/loading/ResourcesLoad.h"
#include "gamescreen/MainGameView.h"
#include "platform/Random.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMethods.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"
#include "rules/LoadingView.h"
#include "screens/Plugin.h"
#include "screens/ShopView.h"
#include "screens/Skins.h"
#include "screens/SkipView.h"
#include "services/AndroidControl.h"

#include <algorithm>

using Engine::AudioManager;

platform::Ref<MainMenuView> MainMenuView::m_this;

namespace {

// Offsets in local units for the start of play: 150 up for the system and shop buttons, 250 up for
// the skip button, 100 sideways for each cloud.
constexpr float kRaise = 150.0f;
constexpr float kSkipRaise = 250.0f;
constexpr float kCloudShift = 100.0f;

// A null object is ignored, so a scene may leave the reference unset.
void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const platform::Ref<platform::Transform>& node, bool shown) {
    if (node) node->GetGameObject().SetActive(shown);
}

// Dereferences m_UserInfo without a check, so it must be set before Start or a click handler runs.
UserInfo& User() {
    return *GameManager::Instance().m_UserInfo;
}

}  // namespace

void MainMenuView::Register(platform::ComponentRegistry& registry) {
    using M = MainMenuView;
    using platform::Field;
    // The strings are the names the fields and click methods are bound by, so a rename here has to
    // go together with the files that use the name.
    registry.Add<MainMenuView>(
        "MainMenuView",
        {Field("m_MainGameView", &M::m_MainGameView), Field("m_ShopView", &M::m_ShopView),
         Field("m_PublicView", &M::m_PublicView), Field("m_LoadingView", &M::m_LoadingView),
         Field("m_skipView", &M::m_skipView), Field("m_sharkOffBtn", &M::m_sharkOffBtn),
         Field("m_soundOffBtn", &M::m_soundOffBtn), Field("m_txt", &M::m_txt),
         Field("m_skipBtn", &M::m_skipBtn), Field("m_shopBtn", &M::m_shopBtn),
         Field("m_sysBtn", &M::m_sysBtn), Field("m_unlockBg", &M::m_unlockBg),
         Field("m_trapBg", &M::m_trapBg), Field("m_sysBtnBg", &M::m_sysBtnBg),
         Field("m_cloud1", &M::m_cloud1), Field("m_cloud2", &M::m_cloud2),
         Field("m_unlockSp", &M::m_unlockSp), Field("m_unlockTxt", &M::m_unlockTxt)});
    platform::UiMethods::Add("MainMenuView", "clickSysBtn", &M::clickSysBtn);
    platform::UiMethods::Add("MainMenuView", "clickSharkBtn", &M::clickSharkBtn);
    platform::UiMethods::Add("MainMenuView", "clickSoundBtn", &M::clickSoundBtn);
    platform::UiMethods::Add("MainMenuView", "clickStartMissGame", &M::clickStartMissGame);
    platform::UiMethods::Add("MainMenuView", "clickShopView", &M::clickShopView);
    platform::UiMethods::Add("MainMenuView", "skipMarket", &M::skipMarket);
}

// Visits the same references that Register binds; a reference added to one list belongs in the
// other too.
void MainMenuView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_MainGameView);
    visit(m_ShopView);
    visit(m_PublicView);
    visit(m_LoadingView);
    visit(m_skipView);
    visit(m_sharkOffBtn);
    visit(m_soundOffBtn);
    visit(m_txt);
    visit(m_skipBtn);
    visit(m_shopBtn);
    visit(m_sysBtn);
    visit(m_unlockBg);
    visit(m_trapBg);
    visit(m_sysBtnBg);
    visit(m_cloud1);
    visit(m_cloud2);
    visit(m_unlockSp);
    visit(m_unlockTxt);
}

void MainMenuView::Awake() {
    m_this = this;
}

void MainMenuView::Start() {
    if (m_cloud1) m_pos1 = m_cloud1->LocalPosition();
    if (m_cloud2) m_pos2 = m_cloud2->LocalPosition();
    if (m_sysBtn) m_sysPosY = m_sysBtn->LocalPosition().y;
    if (m_shopBtn) m_shopPosY = m_shopBtn->LocalPosition().y;
    if (m_skipBtn) m_skipPosY = m_skipBtn->LocalPosition().y;
    // Set before initView, which already asks for music on its first run.
    AudioManager::m_isStop = !User().SoundState;
    initView(false);
    AudioManager::SetBGMVolume(1.0f);
    AudioManager::PlayBGM(RandomTune());
}

void MainMenuView::Update() {
    if (platform::Input::BackDown())
        AndroidControl::Instance().CallAndroidFunc("doback", "", {}, {});
}

std::string MainMenuView::RandomTune() {
    // The cast drops the fraction: a draw of 0.5 gives 1.5, cut to 1, so the result is "bgm2".
    return "bgm" + std::to_string(1 + static_cast<int>(3 * platform::Random::value()));
}

void MainMenuView::initView(bool isAd) {
    Show(m_trapBg.Get(), true);
    GetGameObject().SetActive(true);
    Show(m_PublicView.Get(), true);
    Show(m_shopBtn, true);
    // Pairs the address of each cloud reference with its resting place, which undoes the sideways
    // shift made by clickStartMissGame.
    for (auto [cloud, rest] : {std::pair{&m_cloud1, m_pos1}, std::pair{&m_cloud2, m_pos2}}) {
        if (!*cloud) continue;
        // A slide still running would hide the cloud again when it ends.
        platform::Tweens::Main().Kill(&(*cloud)->GetGameObject());
        (*cloud)->SetLocalPosition(rest);
        // The slide at the start of play ends by deactivating the cloud, so it has to be switched
        // on again here, except while m_isTest is set.
        Show(*cloud, !AppConst::m_isTest);
    }
    if (m_MainGameView) m_MainGameView->GetGameObject().SetActive(false);
    GameManager::Instance().initGame();
    GameManager::Instance().OnPause();
    if (m_txt) m_txt->m_text = "Highest Score: " + std::to_string(User().m_hightSrc);
    // The flag is static, so a second menu object in the same run takes the other branch unless
    // the flag has been set again.
    if (m_isFirst) {
        m_isFirst = false;
        changeView();
        AudioManager::StopBGM();
        AudioManager::PlayBGM(RandomTune());
    } else {
        // The counter is tested before it is raised: the first return sees 0 and shows nothing,
        // the second sees 1 and shows the ad. A return with isAd set shows none but still counts,
        // so it uses up its turn.
        if (!isAd && m_adInd % 2 == 1) {
            SendUsageEvent("主页插屏");
            ShowInterstitial(kReturnAd);
        }
        ++m_adInd;
        slideButtons(0, 0);
    }
    Show(m_skipBtn, false);
}

// Targets are computed from the heights remembered in Start, not from the current ones, so
// repeated calls do not add up. With a resting height of 300, a raise of 150 leads to 450 however
// often it is requested.
void MainMenuView::slideButtons(float raise, float skipRaise) {
    if (m_sysBtn) platform::DOLocalMoveY(*m_sysBtn, m_sysPosY + raise, kButtonSlide);
    if (m_shopBtn) platform::DOLocalMoveY(*m_shopBtn, m_shopPosY + raise, kButtonSlide);
    if (m_skipBtn) platform::DOLocalMoveY(*m_skipBtn, m_skipPosY + skipRaise, kButtonSlide);
}

void MainMenuView::clickStartMissGame() {
    if (m_sysBtnBg) m_sysBtnBg->SetActive(false);
    AudioManager::PlayEffectAudio("click", false, false);
    GetGameObject().SetActive(false);
    // The level was already prepared by the initGame call in initView, so it is not built again
    // here.
    if (m_MainGameView) m_MainGameView->startGameView(1, 1);
    Show(m_trapBg.Get(), true);
    slideButtons(kRaise, kSkipRaise);
    for (auto [cloud, shift] :
         {std::pair{&m_cloud1, -kCloudShift}, std::pair{&m_cloud2, kCloudShift}}) {
        if (!*cloud) continue;
        platform::Transform& moving = **cloud;
        // The shift counts from the current x: a first cloud at 40 slides to -60. The callback
        // holds a Ref rather than a pointer because the cloud may be gone before the slide ends.
        platform::DOLocalMoveX(moving, moving.LocalPosition().x + shift, kCloudSlide)
            .OnComplete([gone = platform::Ref<platform::GameObject>(moving.GetGameObject())] {
                if (gone) gone->SetActive(false);
            });
    }
}

void MainMenuView::clickSysBtn() {
    AudioManager::PlayEffectAudio("click", false, false);
    if (!m_sysBtnBg) return;
    if (m_sysBtnBg->ActiveSelf()) {
        m_sysBtnBg->SetActive(false);
        return;
    }
    // The off markers are brought in line with the flags before the panel opens, so it appears
    // with the right state.
    Show(m_sharkOffBtn.Get(), !User().YaoState);
    Show(m_soundOffBtn.Get(), !User().SoundState);
    m_sysBtnBg->SetActive(true);
}

void MainMenuView::clickSharkBtn() {
    UserInfo& user = User();
    user.YaoState = !user.YaoState;
    Show(m_sharkOffBtn.Get(), !user.YaoState);
    // Called after the flip, so OnPause runs with the new setting in place.
    GameManager::Instance().OnPause();
}

void MainMenuView::clickSoundBtn() {
    UserInfo& user = User();
    user.SoundState = !user.SoundState;
    Show(m_soundOffBtn.Get(), !user.SoundState);
    // Updated before the music call below, so AudioManager has the new state when the tune is
    // requested. Switching on plays "bgm" itself, not one of the RandomTune names.
    AudioManager::m_isStop = !user.SoundState;
    if (user.SoundState)
        AudioManager::PlayBGM("bgm");
    else
        AudioManager::StopBGM();
    GameManager::Instance().OnPause();
}

void MainMenuView::skipMarket() {
    OpenStoreRating();
}

void MainMenuView::clickShopView() {
    if (m_ShopView) m_ShopView->showView();
}

void MainMenuView::nextMiss() {
    // This path bypasses initView, so the level has to be built here before the game screen starts
    // it.
    GameManager::Instance().initGame();
    if (m_MainGameView) m_MainGameView->startGameView(1, 1);
}

void MainMenuView::showSkip() {
    if (m_skipView) m_skipView->showView();
}

void MainMenuView::changeView() {
    int skin = User().m_skinInd;
    // The check keeps the index within kSkinSkies.
    if (!IsSkin(skin)) return;
    platform::RenderSettings::SetSkybox(ResourcesLoad::Load<platform::Material>(kSkinSkies[skin]));
}

void MainMenuView::unlockView(int ind) {
    const auto& owned = User().m_skinInfos;
    // Only entries equal to 1 count as owned: 1, 1, 0, 0 gives "(2 / 4)". The total of 4 is fixed
    // text and does not follow the list's size.
    long count = std::count(owned.begin(), owned.end(), 1);
    if (m_unlockTxt) m_unlockTxt->m_text = "Unlock New Skin\n(" + std::to_string(count) + " / 4)";
    if (m_unlockSp && IsSkin(ind)) {
        // If the sprite cannot be loaded, the banner keeps its previous picture.
        if (auto sprite = ResourcesLoad::Load<platform::Sprite>(kSkinBanners[ind]))
            m_unlockSp->m_sprite = *sprite;
    }
    if (!m_unlockBg) return;
    // The steps run one after another: 0.5 s in, 2 s at rest and 0.5 s out, 3 s in all.
    auto banner = platform::Tweens::Main().NewSequence();
    banner.Append(platform::DOLocalMoveX(*m_unlockBg, kBannerShownX, kBannerIn)
                      .SetEase(platform::Ease::InSine));
    banner.AppendInterval(kBannerStay);
    banner.Append(platform::DOLocalMoveX(*m_unlockBg, kBannerHiddenX, kBannerIn)
                      .SetEase(platform::Ease::OutSine));
}
