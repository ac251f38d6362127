// Animal counters against the level's targets, and the staggered score with its pop-ups.
#include "effects/ScoreTxtView.h"
#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ScreenLinks.h"
#include "gamescreen/ScreenPoint.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/run/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "playfield/ChainFeel.h"
#include "playfield/TemplateCopies.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"

#include <algorithm>

namespace {

constexpr int kTargetFields = 5;    // a level row has five per-colour targets
constexpr int kLateLevelBonus = 5;  // past the table, the last row's target plus this
constexpr int kTestLayoutTarget = 30;
constexpr float kPanelSpacing = 130.0f;
constexpr float kPanelY = -120.0f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseHalf = 0.1f;
constexpr float kMarkPop = 0.5f;
constexpr int kPopupSpread = 200;  // pop-ups land within x -100 .. 99, y 0 .. 29 of their cell
constexpr int kPopupRise = 30;
// A pop-up rises 120 units; starting no higher than this it stays clear of the counters and the
// score above the tower, and no further out than kPopupSide it stays on the screen.
constexpr float kPopupTop = 230.0f;
constexpr float kPopupSide = 300.0f;
constexpr float kPraiseScale = 1.6f;
constexpr float kPraiseWidth = 2.5f;  // a word is wider than "+1"

// Field k (0..4) of a row's per-colour targets.
int AniNums(const MissData& row, int k) {
    const int nums[kTargetFields] = {row.m_aniNums1, row.m_aniNums2, row.m_aniNums3, row.m_aniNums4,
                                     row.m_aniNums5};
    return nums[k];
}

int RandomBelow(int count) {
    // The cast drops the fraction, so a value of 0.5 with a count of 200 gives 100.
    return static_cast<int>(platform::Random::value() * static_cast<float>(count));
}

// Ends the last pulse of a text where it stands and starts a new one: up to 1.3 and back in
// 0.2 s. Ended, not paused: nothing resumes it, and a paused one would stay in the list for good.
void Pulse(platform::Sequence& last, platform::Text* text) {
    if (!text) return;
    if (last.IsActive()) {
        last.Kill();
        platform::Tweens::Main().Kill(&text->GetGameObject());
    }
    last = platform::Tweens::Main().NewSequence();
    last.Append(platform::DOScale(text->GetTransform(), kPulseScale, kPulseHalf));
    last.Append(platform::DOScale(text->GetTransform(), 1.0f, kPulseHalf));
}

}  // namespace

void MainGameView::setFloors(int, int, const std::array<int, kColours>& anims) {
    int level = GameManager::Instance().m_UserInfo->m_missInd;
    bool late = level > AppConst::kLastLevelRow;
    const MissData& row = AppConst::MissRow(level);
    int k = 0;
    for (std::size_t i = 0; i < anims.size(); ++i) {
        // Targets go to the present colours in index order, not by colour number: with colours 0,
        // 2 and 5 present, they take the row's first, second and third targets. Entries of absent
        // colours are not written here and must already be 0, which initAni and breakTrap read as
        // absent.
        if (anims[i] < 1) continue;
        if (k < kTargetFields) m_aniNumMax[i] = AniNums(row, k) + (late ? kLateLevelBonus : 0);
        // In the test layout this replaces the row's target, but levels past the table keep
        // theirs.
        if (!late && AppConst::m_isTest) m_aniNumMax[i] = kTestLayoutTarget;
        ++k;
    }
    initAni(k);
}

void MainGameView::initAni(int num) {
    // All panels are hidden first, so a colour shown in an earlier level does not linger.
    for (std::size_t i = 0; i < m_animabg.size(); ++i) {
        hud::Show(m_animabg[i], false);
        hud::Show(m_animafg[i], false);
    }
    int a = 0;
    for (std::size_t i = 0; i < m_animabg.size(); ++i) {
        if (m_aniNumMax[i] <= 0) continue;
        if (platform::Transform* panel = m_animabg[i].Get()) {
            // Centres the row on x = 0: three panels stand at -130, 0 and 130, two at -65 and 65.
            // This holds only if num equals the number of colours with a target above 0.
            float x = static_cast<float>(a) * kPanelSpacing -
                      static_cast<float>(num) * kPanelSpacing / 2 + kPanelSpacing / 2;
            panel->SetLocalPosition({x, kPanelY, 0.0f});
            hud::Show(m_animabg[i], true);
        }
        hud::SetText(m_animaNum[i], "0/" + std::to_string(m_aniNumMax[i]));
        // Counted even when the panel is not linked, so the other panels keep their places.
        ++a;
    }
}

void MainGameView::breakTrap(int ind) {
    if (m_isEnd) return;
    if (ind < 0 || ind >= kColours) {
        platform::Log::Warning("breakTrap: colour index {} is not one of the six colours", ind);
        return;
    }
    std::size_t c = static_cast<std::size_t>(ind);
    int count = ++m_aniNum[c];
    // Animals freed beyond the target are still counted, but the label stays at the full count,
    // such as "12/12", and the win test is not repeated.
    if (count <= m_aniNumMax[c]) {
        hud::SetText(m_animaNum[c], std::to_string(count) + "/" + std::to_string(m_aniNumMax[c]));
        Pulse(m_animaNumSequence[c], m_animaNum[c].Get());
        if (count == m_aniNumMax[c]) {
            if (platform::Transform* mark = m_animafg[c].Get()) {
                hud::Show(m_animafg[c], true);
                // The mark is shrunk to nothing before the tween, so it grows in rather than
                // appearing at full size.
                mark->SetLocalScale(glm::vec3(0.0f));
                platform::DOScale(*mark, 1.0f, kMarkPop).SetEase(platform::Ease::InBack);
            }
            // An absent colour passes as 0 >= 0, and a colour beyond its target passes too, so
            // only a present colour that is still short holds back the win.
            bool allReached = true;
            for (std::size_t i = 0; i < m_aniNum.size(); ++i)
                allReached = allReached && m_aniNum[i] >= m_aniNumMax[i];
            if (allReached) endGameView(true);
        }
    }
    // Equality makes this run once per colour, on the animal that reaches the target; the next one
    // gives target + 1. An absent colour cannot match, since its count is at least 1 against a
    // target of 0.
    if (m_aniNum[c] == m_aniNumMax[c]) GameManager::Instance().removeColorInd(ind);
}

void MainGameView::catchTrap(int ind) {
    if (!m_isEnd && ind >= 0 && ind < kColours) ++m_caughtNum;
    breakTrap(ind);
}

void MainGameView::scoreAt(const glm::vec3& world) {
    m_scorePlaces.push_back(world);
}

void MainGameView::chainBroken(int cells, const glm::vec3& world) {
    if (cells < ChainFeel::kPraiseFrom) return;
    const std::string_view word = AppConst::m_Tips[m_praiseNext];
    m_praiseNext = (m_praiseNext + 1) % AppConst::m_Tips.size();
    ScoreTxtView* praise = spawnPopUp(popUpPlace(world));
    if (!praise) return;
    // The pop-up's effect sets its scale, so the word is made bigger in its text.
    if (platform::Text* text = praise->m_txt.Get()) {
        text->m_fontSize = static_cast<int>(static_cast<float>(text->m_fontSize) * kPraiseScale);
        if (auto* box = text->GetGameObject().GetComponent<platform::UiRect>())
            box->m_size *= glm::vec2(kPraiseScale * kPraiseWidth, kPraiseScale);
    }
    praise->showWord(word);
}

glm::vec3 MainGameView::popUpPlace(const glm::vec3& world) const {
    glm::vec2 at = CanvasPoint(m_Camera.Get(), world);
    return {std::clamp(at.x, -kPopupSide, kPopupSide), std::min(at.y, kPopupTop), 0.0f};
}

ScoreTxtView* MainGameView::spawnPopUp(const glm::vec3& at) {
    platform::GameObject* popup =
        SpawnTemplatePlaced("Prefab/scoreEff", GetTransform(), at, glm::vec3(0.0f));
    if (!popup) return nullptr;
    popup->GetTransform().SetLocalScale(glm::vec3(1.0f));
    return popup->GetComponent<ScoreTxtView>();
}

void MainGameView::addScore(int) {
    if (!m_isAddTxt) {
        m_isAddTxt = true;
        addTxtS();
        return;
    }
    m_AddTxtTimes += kScoreStagger;
    ++m_pointsDue;
    // The score reads what the burst has scored at once; its points still come one by one.
    hud::SetText(m_missscoreTxt, std::to_string(m_scoreVal + m_pointsDue));
    Invoke("addTxtS", m_AddTxtTimes, [this] {
        --m_pointsDue;
        addTxtS();
    });
    // The burst ends 1 s after its last point. Moving one pending end instead of cancelling and
    // scheduling it again keeps a burst of thousands of points linear in their number.
    m_burstEndDue = platform::Time::ScaledTime() + kBurstEnd;
    if (!m_isBurstEndPending) {
        m_isBurstEndPending = true;
        scheduleBurstEnd(kBurstEnd);
    }
}

void MainGameView::scheduleBurstEnd(double delay) {
    Invoke("addEnd", static_cast<float>(delay), [this] {
        // The due time may have moved since this call was set. If it was set for 1.0 s and a point
        // at 0.4 s moved the end to 1.4 s, the call finds 0.4 s left and waits again. The
        // tolerance stops a rounding remainder from causing another wait.
        double remaining = m_burstEndDue - platform::Time::ScaledTime();
        if (remaining > platform::Time::kDueTolerance) {
            scheduleBurstEnd(remaining);
            return;
        }
        // Cleared only when the burst really ends, so at most one end call is pending; the next
        // burst can then schedule its own.
        m_isBurstEndPending = false;
        addEnd();
    });
}

void MainGameView::addTxtS() {
    m_scoreVal += 1;
    hud::SetText(m_missscoreTxt, std::to_string(m_scoreVal + m_pointsDue));
    Pulse(m_txtSeq, m_missscoreTxt.Get());
    if (m_isBestDue && m_pointsDue == 0) {
        m_isBestDue = false;
        keepBestScore();
        if (m_WinView) m_WinView->showBest();
    }
    glm::vec3 jitter{static_cast<float>(RandomBelow(kPopupSpread) - kPopupSpread / 2),
                     static_cast<float>(RandomBelow(kPopupRise)), 0.0f};
    // Over the cell that scored it; a point told no place comes up mid-screen.
    glm::vec3 cell(0.0f);
    if (!m_scorePlaces.empty()) {
        cell = popUpPlace(m_scorePlaces.front());
        m_scorePlaces.pop_front();
    }
    if (ScoreTxtView* score = spawnPopUp(cell + jitter)) score->showView(1);
}

void MainGameView::addEnd() {
    // Both are reset together: the next point shows at once and the delays after it start again
    // from 0.05 s.
    m_isAddTxt = false;
    m_AddTxtTimes = 0;
}
