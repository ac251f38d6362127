// The framework's basic user record: id, currencies, sound state, level, experience, weapon.
#pragma once

#include "services/ModelsBase.h"

#include <cstdint>
#include <string>

// Plain storage: a setter keeps the value as given and tells nobody, so ranges and notifications
// are the caller's part.
class UserBaseModels : public ModelsBase {
public:
    // The reference shows later changes by SetUserId and is valid as long as the record lives;
    // copy the text to keep an old id.
    const std::string& UserId() const { return m_UserId; }
    void SetUserId(std::string id) { m_UserId = std::move(id); }
    std::int64_t Gold() const { return m_Gold; }
    void SetGold(std::int64_t gold) { m_Gold = gold; }
    std::int64_t Diamond() const { return m_Diamond; }
    void SetDiamond(std::int64_t diamond) { m_Diamond = diamond; }
    bool SoundState() const { return m_SoundState; }
    void SetSoundState(bool on) { m_SoundState = on; }
    int LvNum() const { return m_LvNum; }
    void SetLvNum(int level) { m_LvNum = level; }
    int ExpNum() const { return m_ExpNum; }
    void SetExpNum(int exp) { m_ExpNum = exp; }
    int WeasponInd() const { return m_WeasponInd; }
    void SetWeasponInd(int index) { m_WeasponInd = index; }

private:
    std::string m_UserId;
    // 64 bits wide, so amounts above 2,147,483,647 fit; narrowing to int would lose them.
    std::int64_t m_Gold = 0;
    std::int64_t m_Diamond = 0;
    // Separate from the flag in SettingModels: setting one leaves the other as it was.
    bool m_SoundState = true;
    int m_LvNum = 0;
    int m_ExpNum = 0;
    int m_WeasponInd = 0;
};
