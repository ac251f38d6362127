// The game's state between screens: the player record, the level being played, the balls left
// and the level's colour pool.
#pragma once

#include "rules/UserInfo.h"
#include "util/Singleton.h"

#include <memory>
#include <vector>

class GameManager : public Util::Singleton<GameManager> {
    friend class Util::Singleton<GameManager>;

public:
    // Reads the stored record into the shared UserInfo and repairs it.
    void LoadData();
    // Sets up the next level and has the game screen build it (RulesHooks::initGameView).
    void initGame();
    void startGame();
    // The revive after a rewarded ad: the game screen carries on with more balls
    // (RulesHooks::saveGame).
    void reStartGame();
    // Saves the record now.
    void OnPause();
    void OnResume();
    void endGame(bool isWin);

    // Changes a booster count (tp 0 bombs, 1 colour balls); false, changing nothing, if the count
    // would become negative (or overflow). Any other tp is accepted and changes nothing. Not saved
    // here.
    bool AddTools(int tp, int num);
    static constexpr int kBombBooster = 0;
    static constexpr int kColourBooster = 1;

    // Level table lookups: row lv below 50 (see AppConst::MissRow), fixed values from 50 on.
    static int getBallNums(int lv);
    static int getColorNums(int lv);
    // A colour for a new trap cell, drawn from the pool; 0 when the pool is empty.
    int getColorInd();
    // Removes the first pool entry equal to ind, if any.
    void removeColorInd(int ind);
    // Unlocks skin ind; an index outside the skin flags is ignored.
    void unlockSkin(int ind);

    bool m_isSave = false;
    bool m_isGameStart = false;
    // Shared with SaveDataManager: the record the next save writes.
    std::shared_ptr<UserInfo> m_UserInfo;
    // The level of the round being played: m_UserInfo->m_missInd as initGame found it (the
    // level number's way is in docs/architecture.md).
    int m_missionInd = 0;
    int m_roundInd = 0;
    int m_roundMax = 6;
    std::vector<int> m_colorData;
    int m_ballNum = 0;
    int m_test = 0;

protected:
    GameManager() = default;
    void Init() override;
};
