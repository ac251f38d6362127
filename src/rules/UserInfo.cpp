#include "rules/UserInfo.h"

#include "platform/Log.h"

#include <algorithm>

void UserInfo::check() {
    if (m_missInd < 1) {
        platform::Log::Error("stored level number {} is below 1; level 1 is used", m_missInd);
        m_missInd = 1;
    }
    if (m_skinInfos.size() >= 4) return;
    std::vector<int> widened{1, 0, 0, 0};
    std::copy(m_skinInfos.begin(), m_skinInfos.end(), widened.begin());
    m_skinInfos = std::move(widened);
}
