// The stored player record as the game reads it: a refused text leaves the record untouched, an
// accepted one writes back to itself, and the repair leaves a record the game can index.
#include "platform/JsonRecord.h"
#include "rules/SaveDataManager.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string defaults = platform::WriteJsonRecord(SaveDataManager::Data{});
    SaveDataManager::Data stored;
    if (!platform::ReadJsonRecord(text, stored).IsOk()) {
        if (platform::WriteJsonRecord(stored) != defaults) std::abort();
        return 0;
    }
    std::string written = platform::WriteJsonRecord(stored);
    SaveDataManager::Data again;
    if (!platform::ReadJsonRecord(written, again).IsOk()) std::abort();
    if (platform::WriteJsonRecord(again) != written) std::abort();
    UserInfo& user = stored.UserData;
    user.check();
    if (user.m_missInd < 1 || user.m_skinInfos.size() < 4) std::abort();
    return 0;
}
