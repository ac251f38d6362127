// The stored player record as the game reads it: a refused text leaves the record untouched, an
// accepted one writes back to itself, a text read member by member (repairing the bad ones) keeps
// every member the strict read takes, and the repaired record survives a win and the set-up of
// the level after it without overflow or a lookup outside the tables.
#include "platform/storage/JsonRecord.h"
#include "playfield/TowerLayout.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"
#include "rules/SaveDataManager.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a win and the next level's set-up do with the record's numbers.
void WinAndStartTheNextLevel(UserInfo& user) {
    user.m_missInd += 1;
    const int level = user.m_missInd;
    if (GameManager::getBallNums(level) < 1) std::abort();
    int colours = GameManager::getColorNums(level);
    if (colours < 1 || colours > 6) std::abort();
    (void)TowerLayout::ToolValuesFor(level);
    (void)AppConst::MissRow(level);
    user.m_tool1Nums += 1;
    user.m_tool2Nums += 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string defaults = platform::WriteJsonRecord(SaveDataManager::Data{});
    SaveDataManager::Data repaired;
    std::vector<std::string> repairs;
    bool readable = platform::RepairJsonRecord(text, repaired, repairs).Ok();
    SaveDataManager::Data stored;
    if (!platform::ReadJsonRecord(text, stored).Ok()) {
        if (platform::WriteJsonRecord(stored) != defaults) std::abort();
        if (readable && repairs.empty()) std::abort();  // a repair is always said
        if (readable) {
            repaired.UserData.check();
            WinAndStartTheNextLevel(repaired.UserData);
        }
        return 0;
    }
    // Nothing to repair in a text the strict read takes.
    if (!readable || !repairs.empty() ||
        platform::WriteJsonRecord(repaired) != platform::WriteJsonRecord(stored))
        std::abort();
    std::string written = platform::WriteJsonRecord(stored);
    SaveDataManager::Data again;
    if (!platform::ReadJsonRecord(written, again).Ok()) std::abort();
    if (platform::WriteJsonRecord(again) != written) std::abort();
    UserInfo& user = stored.UserData;
    user.check();
    if (user.m_missInd < 1 || user.m_skinInfos.size() < 4) std::abort();
    if (user.m_skinInd < 0 || static_cast<std::size_t>(user.m_skinInd) >= user.m_skinInfos.size())
        std::abort();
    WinAndStartTheNextLevel(user);
    return 0;
}
