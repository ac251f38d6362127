/*
 * Brings each checked field into its range separately, so one bad value does not cost the player
 * the rest of the record.
 */
#include "rules/UserInfo.h"

#include "platform/Log.h"

#include <algorithm>

namespace {

// Keeps value in lowest..highest; a value outside becomes `repaired`.
void Repair(int& value, const char* name, int lowest, int highest, int repaired) {
    if (value >= lowest && value <= highest) return;
    platform::Log::Error("stored {} {} is outside {}..{}; {} is used", name, value, lowest, highest,
                         repaired);
    value = repaired;
}

// The nearest end of lowest..highest.
void Clamp(int& value, const char* name, int lowest, int highest) {
    // A level number of 0 becomes 1 this way, whereas the selected skin goes through Repair
    // directly: 7 becomes 0, not the nearest end 3.
    Repair(value, name, lowest, highest, std::clamp(value, lowest, highest));
}

}  // namespace

void UserInfo::check() {
    Clamp(m_missInd, "m_missInd", 1, kMaxCount);
    Clamp(m_tool1Nums, "m_tool1Nums", 0, kMaxCount);
    Clamp(m_tool2Nums, "m_tool2Nums", 0, kMaxCount);
    Clamp(m_hightSrc, "m_hightSrc", 0, kMaxCount);
    Repair(m_skinInd, "m_skinInd", 0, kSkinCount - 1, 0);
    if (m_skinInfos.size() >= kSkinCount) return;
    std::vector<int> widened(kSkinCount, 0);
    // Set before the copy, so it counts only when no flags are stored: an empty list gives 1, 0,
    // 0, 0, and 1, 0, 1 gives 1, 0, 1, 0.
    widened[0] = 1;
    std::copy(m_skinInfos.begin(), m_skinInfos.end(), widened.begin());
    m_skinInfos = std::move(widened);
}
