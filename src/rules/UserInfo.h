// The player's persistent record. The field order is the stored order (docs/save-format.md).
#pragma once

#include <boost/describe/class.hpp>

#include <vector>

struct UserInfo {
    bool m_isClickSkip = false;  // followed the rating prompt to the store
    bool YaoState = true;        // vibration on
    bool SoundState = true;      // sound on
    int m_diamond = 0;
    int m_missInd = 1;                         // the next level to play
    int m_skinInd = 0;                         // selected skin 0..3
    int m_tool1Nums = 0;                       // bomb boosters owned
    int m_tool2Nums = 0;                       // colour-ball boosters owned
    int m_hightSrc = 0;                        // best score
    int m_stepInd = 0;                         // 0 until the drag hints have been shown once
    std::vector<int> m_skinInfos{1, 1, 1, 1};  // per skin: 1 unlocked, 0 locked

    // Repairs a loaded record: fewer than four skin flags become four, skin 0 unlocked, the others
    // locked, with the stored flags kept over the first positions; a level number below 1 (which
    // would index before the level table) becomes 1.
    void check();
};

BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (m_isClickSkip, YaoState, SoundState, m_diamond, m_missInd, m_skinInd,
                       m_tool1Nums, m_tool2Nums, m_hightSrc, m_stepInd, m_skinInfos))
