/*
 * Keeps the player record and the state of the round, and draws trap colours from a pool. The
 * record is shared with SaveDataManager, so changes made here go into the next save. initGame must
 * run before cells take colours, since it fills the pool, and before startGame, which looks up the
 * balls for the level it stored.
 */
#include "rules/GameManager.h"

#include "platform/Random.h"
#include "rules/AppConst.h"
#include "rules/Hooks.h"
#include "rules/SaveDataManager.h"
#include "services/Hooks.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

namespace {

// int of (r * count), r uniform in [0, 1).
int RandomIndex(std::size_t count) {
    // r = 0.99 with 6 entries gives 5. A count of 0 gives 0, which is no valid index, so callers
    // check for an empty list first.
    return static_cast<int>(platform::Random::value() * static_cast<float>(count));
}

}  // namespace

void GameManager::Init() {
    // The ad bridge vibrates by the record this manager holds.
    ServicesHooks::Installed().vibrationOn = [] {
        return GameManager::Instance().m_UserInfo->YaoState;
    };
    // Stands only until LoadData puts the shared record in its place, so the test boosters below
    // must be set after the load.
    m_UserInfo = std::make_shared<UserInfo>();
    LoadData();
    m_colorData.clear();
    if (AppConst::m_isTest) {
        m_UserInfo->m_tool1Nums = 99;
        m_UserInfo->m_tool2Nums = 99;
    }
}

void GameManager::LoadData() {
    auto& save = SaveDataManager::Instance();
    save.ReadData();
    m_UserInfo = save.getUserInfo();
    m_UserInfo->check();
}

void GameManager::initGame() {
    m_isSave = false;
    m_missionInd = m_UserInfo->m_missInd;
    m_roundInd = 0;
    m_roundMax = 6;
    m_ballNum = 0;
    m_colorData.clear();
    m_test = 0;

    int n = getColorNums(AppConst::m_isTest ? 0 : m_missionInd);
    std::vector<int> candidates(AppConst::kColourCount);
    std::iota(candidates.begin(), candidates.end(), 0);
    // Each pick leaves the candidates, so no colour comes twice: picking index 4 takes colour 4,
    // and index 4 again then takes colour 5.
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        int k = RandomIndex(candidates.size());
        m_colorData.push_back(candidates[k]);
        candidates.erase(candidates.begin() + k);
    }

    if (const auto& initGameView = RulesHooks::Installed().initGameView) initGameView();
}

void GameManager::startGame() {
    m_ballNum = getBallNums(m_missionInd);
}

void GameManager::reStartGame() {
    m_isSave = true;
    if (const auto& saveGame = RulesHooks::Installed().saveGame) saveGame();
}

void GameManager::OnPause() {
    SaveDataManager::Instance().SaveDate();
}

void GameManager::OnResume() {}

void GameManager::endGame(bool) {}

bool GameManager::AddTools(int tp, int num) {
    int* count = tp == kBombBooster     ? &m_UserInfo->m_tool1Nums
                 : tp == kColourBooster ? &m_UserInfo->m_tool2Nums
                                        : nullptr;
    if (!count) return true;
    // Added in 64 bits so that overflow is seen, not wrapped: 99 with -99 gives 0 and is stored,
    // 99 with -100 is refused.
    long long next = static_cast<long long>(*count) + num;
    if (next < 0 || next > INT_MAX) return false;
    *count = static_cast<int>(next);
    return true;
}

int GameManager::getBallNums(int lv) {
    // Level 49 still reads its row; level 50 gets 34.
    return lv < AppConst::kLastLevelRow ? AppConst::MissRow(lv).m_balls : 34;
}

int GameManager::getColorNums(int lv) {
    return lv < AppConst::kLastLevelRow ? AppConst::MissRow(lv).m_colors : 4;
}

int GameManager::getColorInd() {
    if (m_colorData.empty()) return 0;
    int c = m_colorData[RandomIndex(m_colorData.size())];
    if (!AppConst::m_isTest) return c;
    int t = m_test++;
    // In the test layout, draws 10 to 60 since initGame favour the pool's second colour: 0 to 70
    // are 71 of the 100 values, so about 71% take it outright.
    if (t >= 9 && t <= 59 && RandomIndex(100) <= 70 && m_colorData.size() >= 2)
        return m_colorData[1];
    return c;
}

void GameManager::removeColorInd(int ind) {
    auto it = std::find(m_colorData.begin(), m_colorData.end(), ind);
    if (it != m_colorData.end()) m_colorData.erase(it);
}

void GameManager::unlockSkin(int ind) {
    auto& skins = m_UserInfo->m_skinInfos;
    // Changes only the record in memory; storage follows with the next save.
    if (ind >= 0 && static_cast<std::size_t>(ind) < skins.size()) skins[ind] = 1;
}
