// The player's persistent record. The field order is the stored order (docs/save-format.md).
#pragma once

#include <boost/describe/class.hpp>

#include <vector>

struct UserInfo {
    // The highest level number and booster count a record keeps: far beyond any real play, and
    // far enough below the int limit that counting on from it never overflows.
    static constexpr int kMaxCount = 1'000'000;
    static constexpr int kSkinCount = 4;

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

    // Repairs a loaded record, which is outside input: fewer than four skin flags become four,
    // skin 0 unlocked, the others locked, with the stored flags kept over the first positions;
    // the level number is kept in 1..kMaxCount, booster counts and the best score in
    // 0..kMaxCount, and the selected skin in 0..3 (else 0). Each repair is logged.
    void check();
};

BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (m_isClickSkip, YaoState, SoundState, m_diamond, m_missInd, m_skinInd,
                       m_tool1Nums, m_tool2Nums, m_hightSrc, m_stepInd, m_skinInfos))
