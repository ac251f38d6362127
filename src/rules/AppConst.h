// The game's fixed tuning: level table, tower templates, reference colours, praise words and the
// game-server defaults. Compile-time constants, read-only.
#pragma once

#include "platform/Color.h"
#include "rules/MissData.h"
#include "rules/TrapInfo.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

class AppConst {
public:
    static constexpr int SocketPort = 1155;
    // The game-server host, a configuration value (setting "socket_address"); 127.0.0.1 if unset.
    static std::string SocketAddress();

    // The test layout of the tower, the camera and the shot (setting "test_layout"); off in play.
    static inline bool m_isTest = false;
    // Reads the settings above from the running program's settings.
    static void ReadSettings();

    static constexpr int kColourCount = 6;
    // The last row of the level table; later levels play with fixed values.
    static constexpr int kLastLevelRow = 50;

    static constexpr std::array<TrapInfo, 13> m_TrapInfo = {{
        {"trapGroupB", "TrapGroup_a1", 12, 2},
        {"trapGroupB", "TrapGroup_a1", 12, 2},
        {"trapGroupB", "TrapGroup_a1", 12, 2},
        {"trapGroupG", "TrapGroup_a1", 12, 2},
        {"trapGroupG", "TrapGroup_a1", 12, 2},
        {"trapGroupH", "TrapGroup_a1", 12, 2},
        {"trapGroupH", "TrapGroup_a1", 12, 2},
        {"trapGroupI", "TrapGroup_a1", 12, 3},
        {"trapGroupI", "TrapGroup_a1", 12, 3},
        {"trapGroupC|trapGroupD", "TrapGroup_a1", 12, 1},
        {"trapGroupC|trapGroupD", "TrapGroup_a1", 12, 1},
        {"trapGroupE|trapGroupF", "TrapGroup_a1", 12, 1},
        {"trapGroupE|trapGroupF", "TrapGroup_a1", 12, 1},
    }};

    // Row n serves level n; row 0 only with the test flag.
    static constexpr std::array<MissData, 51> m_MissData = {{
        {20, 4, 3, 0, 0, 0, 0},      //  0
        {15, 2, 60, 0, 0, 0, 0},     //  1
        {20, 3, 60, 1, 0, 100, 0},   //  2
        {20, 3, 60, 0, 1, 0, 100},   //  3
        {20, 3, 60, 0, 0, 0, 0},     //  4
        {20, 3, 60, 0, 0, 0, 0},     //  5
        {20, 3, 60, 0, 1, 0, 10},    //  6
        {10, 3, 70, 2, 2, 10, 10},   //  7
        {10, 3, 70, 2, 2, 20, 20},   //  8
        {10, 3, 70, 2, 2, 10, 10},   //  9
        {10, 3, 80, 2, 2, 10, 10},   // 10
        {10, 3, 80, 2, 2, 10, 10},   // 11
        {10, 3, 80, 2, 2, 10, 10},   // 12
        {10, 3, 85, 2, 2, 10, 10},   // 13
        {10, 3, 85, 2, 2, 20, 20},   // 14
        {10, 3, 85, 2, 2, 10, 10},   // 15
        {15, 4, 60, 2, 2, 10, 10},   // 16
        {15, 4, 60, 2, 2, 10, 10},   // 17
        {15, 4, 60, 2, 2, 10, 10},   // 18
        {20, 4, 65, 2, 2, 20, 20},   // 19
        {20, 4, 65, 2, 2, 10, 10},   // 20
        {20, 4, 65, 2, 2, 10, 10},   // 21
        {20, 4, 70, 2, 2, 10, 10},   // 22
        {20, 4, 70, 2, 2, 10, 10},   // 23
        {20, 4, 70, 2, 2, 20, 20},   // 24
        {22, 4, 75, 2, 2, 10, 10},   // 25
        {22, 4, 75, 2, 2, 10, 10},   // 26
        {22, 4, 75, 2, 2, 10, 10},   // 27
        {24, 4, 80, 2, 2, 10, 10},   // 28
        {24, 4, 80, 2, 2, 20, 20},   // 29
        {24, 4, 80, 2, 2, 10, 10},   // 30
        {26, 4, 85, 2, 2, 10, 10},   // 31
        {26, 4, 85, 2, 2, 10, 10},   // 32
        {26, 4, 85, 2, 2, 10, 10},   // 33
        {26, 4, 85, 2, 2, 20, 20},   // 34
        {26, 4, 85, 2, 2, 20, 20},   // 35
        {28, 4, 90, 2, 2, 20, 20},   // 36
        {28, 4, 90, 2, 2, 20, 20},   // 37
        {28, 4, 90, 2, 2, 20, 20},   // 38
        {28, 4, 90, 2, 2, 20, 20},   // 39
        {28, 4, 90, 2, 2, 20, 20},   // 40
        {30, 4, 95, 2, 2, 20, 20},   // 41
        {30, 4, 95, 2, 2, 20, 20},   // 42
        {30, 4, 95, 2, 2, 20, 20},   // 43
        {30, 4, 95, 2, 2, 20, 20},   // 44
        {30, 4, 95, 2, 2, 20, 20},   // 45
        {32, 4, 105, 2, 2, 20, 20},  // 46
        {32, 4, 105, 2, 2, 20, 20},  // 47
        {32, 4, 105, 2, 2, 20, 20},  // 48
        {32, 4, 105, 2, 2, 20, 20},  // 49
        {32, 4, 105, 2, 2, 20, 20},  // 50
    }};

    // Index = colour index. Only a reference: what the player sees comes from textures.
    // The row serving a level; a level outside the table (the stored level is outside input) reads
    // its nearest row. The lookups that replace rows from level 50 on do so before asking.
    static constexpr const MissData& MissRow(int level) {
        return m_MissData[static_cast<std::size_t>(std::clamp(level, 0, kLastLevelRow))];
    }

    static constexpr std::array<platform::Color, kColourCount> m_STrapColors = {{
        {0.98039216f, 0.8509804f, 0.23529412f, 1},
        {0.5137255f, 0.34901962f, 0.8235294f, 1},
        {0.9372549f, 0.38431373f, 0.39215687f, 1},
        {0.37254903f, 0.6627451f, 0.9882353f, 1},
        {0.22745098f, 0.56078434f, 0.078431375f, 1},
        {0.22745098f, 0.56078434f, 0.078431375f, 1},
    }};

    static constexpr std::array<std::string_view, 16> m_Tips = {
        "Good!",      "Very impressive!", "Perfect!",    "Fighting!",
        "Nice shot!", "Excellent!",       "Wow",         "Great",
        "Awesome!",   "Super!",           "Incredible!", "Well done!",
        "Fantastic!", "Very well!",       "Bravo!",      "Terrific!",
    };
};
