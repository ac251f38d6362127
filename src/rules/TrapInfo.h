// One tower template: the floor templates, the tower template and how the floors are turned.
#pragma once

#include <string_view>

struct TrapInfo {
    std::string_view m_name;    // floor template names, "|"-separated, cycled floor by floor
    std::string_view m_ptname;  // template of the tower object
    int m_rotatp = 1;           // 1 not turned, 2 growing angle, 3 alternately 0 and 22.5 degrees
    int m_num = 0;

    constexpr TrapInfo(std::string_view name, std::string_view ptname, int num, int rotp)
        : m_name(name), m_ptname(ptname), m_rotatp(rotp), m_num(num) {}
};
