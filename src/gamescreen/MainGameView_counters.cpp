#include "gamescreen/MainGameView.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"

#include <algorithm>

namespace {

// Field k (0..4) of a row's per-colour targets.
int AniNums(const MissData& row, int k) {
    const int nums[] = {row.m_aniNums1, row.m_aniNums2, row.m_aniNums3, row.m_aniNums4,
                        row.m_aniNums5};
    return nums[k];
}

}  // namespace

void MainGameView::setFloors(int, int, const std::array<int, 6>& anims) {
    int level = GameManager::Instance().m_UserInfo->m_missInd;
    const MissData& row = AppConst::MissRow(level);
    int k = 0;
    for (std::size_t i = 0; i < anims.size(); ++i) {
        if (anims[i] < 1) continue;
        if (level > 50) {
            if (k <= 4) m_aniNumMax[i] = AniNums(row, k) + 5;
        } else {
            if (k <= 4) m_aniNumMax[i] = AniNums(row, k);
            if (AppConst::m_isTest) m_aniNumMax[i] = 30;
        }
        ++k;
    }
}

void MainGameView::breakTrap(int ind) {
    if (m_isEnd) return;
    if (ind < 0 || ind >= static_cast<int>(m_aniNum.size())) {
        platform::Log::Warning("breakTrap: colour index {} is not one of the six colours", ind);
        return;
    }
    std::size_t c = static_cast<std::size_t>(ind);
    int count = ++m_aniNum[c];
    if (count == m_aniNumMax[c]) {
        bool allReached = true;
        for (std::size_t i = 0; i < m_aniNum.size(); ++i)
            allReached = allReached && m_aniNum[i] >= m_aniNumMax[i];
        if (allReached) endGameView(true);
    }
    if (m_aniNum[c] == m_aniNumMax[c]) GameManager::Instance().removeColorInd(ind);
}

void MainGameView::addScore(int) {
    if (!m_isAddTxt) {
        m_isAddTxt = true;
        addTxtS();
        return;
    }
    m_AddTxtTimes += kScoreStagger;
    Invoke("addTxtS", m_AddTxtTimes, [this] { addTxtS(); });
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
        double remaining = m_burstEndDue - platform::Time::ScaledTime();
        if (remaining > platform::Time::kDueTolerance) {
            scheduleBurstEnd(remaining);
            return;
        }
        m_isBurstEndPending = false;
        addEnd();
    });
}

void MainGameView::addTxtS() {
    m_scoreVal += 1;
}

void MainGameView::addEnd() {
    m_isAddTxt = false;
    m_AddTxtTimes = 0;
}
