// The player record in memory and its stored form, the JSON text under the preference key
// "SaveData" (docs/save-format.md).
#pragma once

#include "rules/SigninInfo.h"
#include "rules/UserInfo.h"
#include "util/Singleton.h"

#include <boost/describe/class.hpp>

#include <memory>

class SaveDataManager : public Util::Singleton<SaveDataManager> {
    friend class Util::Singleton<SaveDataManager>;

public:
    struct Data {
        UserInfo UserData;
        SigninInfo SigninData;
    };

    // Replaces the record by the stored one and returns true. No record ("" or "{}") returns false
    // and keeps the record. An unreadable text, or a stored value that is not text at all, is
    // reported, kept under "SaveData.unreadable", and returns false keeping the record.
    bool ReadData();
    // Stores the whole record, with the level never below keepLevelReached's.
    void SaveDate();
    // A run that plays a chosen level sets the record's level to it; the level the record had
    // reached stays what saves store until play passes it.
    void keepLevelReached(int level);

    // The live objects, shared: they stay valid after a Depose, and every change made through them
    // is what the next SaveDate writes.
    std::shared_ptr<UserInfo> getUserInfo() const;
    std::shared_ptr<SigninInfo> getSigninInfo() const;

protected:
    SaveDataManager() = default;
    // Also asks the preferences store to show the player a notice when a save cannot be
    // written.
    void Init() override;

private:
    std::shared_ptr<Data> m_Data;
    int m_levelReached = 0;
};

BOOST_DESCRIBE_STRUCT(SaveDataManager::Data, (), (UserData, SigninData))
