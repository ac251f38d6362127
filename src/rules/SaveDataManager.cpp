#include "rules/SaveDataManager.h"

#include "net/transport/TipsPopup.h"
#include "platform/Log.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/Preferences.h"
#include "rules/LocalDataDefine.h"
#include "rules/LocalDataManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kNotSavedNotice =
    "Your progress could not be saved: the device may be full. The game will try again at the "
    "next save.";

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
    // A save that cannot be written (a full disk) leaves the last good record in place and is
    // tried again with the next save; the player is told once, not at every save.
    platform::Preferences::Current().OnWriteFailed(
        [](const std::string&) { Net::ShowTipsPopup(kNotSavedNotice, {}, {}); });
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
    // Members missing from the text take their defaults, not the values in memory; so do bad
    // ones, so that one bad member costs the player nothing else.
    Data record;
    std::vector<std::string> repairs;
    auto status = platform::RepairJsonRecord(text, record, repairs);
    if (!status.Ok()) {
        KeepUnreadable(store, text, status.Error());
        return false;
    }
    for (const std::string& repair : repairs)
        platform::Log::Warning(
            "the stored record SaveData is repaired: {} (the text as stored is "
            "kept under {})",
            repair, LocalDataDefine::LOCAL_KEY_USER_SAVEDATA_UNREADABLE);
    if (!repairs.empty())
        store.setStringValue(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA_UNREADABLE, text);
    // Assigned in place so that everyone holding getUserInfo() sees the stored record.
    *m_Data = std::move(record);
    return true;
}

void SaveDataManager::SaveDate() {
    Data stored = *m_Data;
    stored.UserData.m_missInd = std::max(stored.UserData.m_missInd, m_levelReached);
    LocalDataManager::Instance().setStringValue(LocalDataDefine::LOCAL_KEY_USER_SAVEDATA,
                                                platform::WriteJsonRecord(stored));
}

void SaveDataManager::keepLevelReached(int level) {
    m_levelReached = std::max(m_levelReached, level);
}

std::shared_ptr<UserInfo> SaveDataManager::getUserInfo() const {
    return std::shared_ptr<UserInfo>(m_Data, &m_Data->UserData);
}

std::shared_ptr<SigninInfo> SaveDataManager::getSigninInfo() const {
    return std::shared_ptr<SigninInfo>(m_Data, &m_Data->SigninData);
}
