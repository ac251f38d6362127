#include "rules/SaveDataManager.h"

#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "rules/LocalDataDefine.h"
#include "rules/LocalDataManager.h"

#include <nlohmann/json.hpp>

namespace {

// Reports a stored record that cannot be read and keeps its text for recovery.
void KeepUnreadable(LocalDataManager& store, const std::string& text, const std::string& reason) {
    platform::Log::Error(
        "the stored record SaveData cannot be read ({}); it is kept under {} and the game goes on "
        "with the record in memory",
        reason, LocalDataDefine::LOCAL_KEY_USER_SAVEDATA_UNREADABLE);
    store.setStringValue(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA_UNREADABLE, text);
}

}  // namespace

void SaveDataManager::Init() {
    m_Data = std::make_shared<Data>();
}

bool SaveDataManager::ReadData() {
    auto& store = LocalDataManager::Instance();
    std::optional<std::string> value = store.getJsonText(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA);
    if (!value) return false;
    auto stored = nlohmann::json::parse(*value, nullptr, false);
    if (!stored.is_string()) {
        // Read as "no record", the next save would overwrite it.
        KeepUnreadable(store, *value, std::string("a JSON ") + stored.type_name() + ", not text");
        return false;
    }
    const std::string& text = stored.get_ref<const std::string&>();
    if (text.empty() || text == "{}") return false;
    // Members missing from the text take their defaults, not the values in memory.
    Data record;
    auto status = platform::ReadJsonRecord(text, record);
    if (!status.IsOk()) {
        KeepUnreadable(store, text, status.Message());
        return false;
    }
    // Assigned in place so that everyone holding getUserInfo() sees the stored record.
    *m_Data = std::move(record);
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
