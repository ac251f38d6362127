#include "rules/SaveDataManager.h"

#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "rules/LocalDataDefine.h"
#include "rules/LocalDataManager.h"

void SaveDataManager::Init() {
    m_Data = std::make_shared<Data>();
}

bool SaveDataManager::ReadData() {
    auto& store = LocalDataManager::Instance();
    std::string text = store.getStringValue(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA, "");
    if (text.empty() || text == "{}") return false;
    // Members missing from the text take their defaults, not the values in memory.
    Data stored;
    auto status = platform::ReadJsonRecord(text, stored);
    if (!status.IsOk()) {
        platform::Log::Error(
            "the stored record SaveData cannot be read ({}); it is kept under {} and the game "
            "goes on with the record in memory",
            status.Message(), LocalDataDefine::LOCAL_KEY_USER_SAVEDATA_UNREADABLE);
        store.setStringValue(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA_UNREADABLE, text);
        return false;
    }
    // Assigned in place so that everyone holding getUserInfo() sees the stored record.
    *m_Data = std::move(stored);
    return true;
}

void SaveDataManager::SaveDate() {
    LocalDataManager::Instance().setStringValue(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA,
                                                platform::WriteJsonRecord(*m_Data));
}

std::shared_ptr<UserInfo> SaveDataManager::getUserInfo() const {
    return std::shared_ptr<UserInfo>(m_Data, &m_Data->UserData);
}

std::shared_ptr<SigninInfo> SaveDataManager::getSigninInfo() const {
    return std::shared_ptr<SigninInfo>(m_Data, &m_Data->SigninData);
}
