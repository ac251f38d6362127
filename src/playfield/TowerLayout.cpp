/*
 * Works out floor heights, turns, names and tool cells from plain numbers. The caller keeps the
 * name cursor, and the random picks go through RandomIndex.
 */
#include "playfield/TowerLayout.h"

#include "platform/Random.h"
#include "rules/AppConst.h"

#include <algorithm>

namespace TowerLayout {
namespace {

int RandomIndex(std::size_t count) {
    // The cast drops the fraction: a value of 0.5 with count 6 gives 3. The result stays below
    // count as long as the value is below 1.
    return static_cast<int>(platform::Random::value() * static_cast<float>(count));
}

}  // namespace

int BuiltFloors(bool testLayout) {
    return testLayout ? 42 : 10;
}

int StartsAtPlay(bool testLayout, int cellCount) {
    return testLayout ? cellCount - 1 : 9;
}

float FloorHeight(int buildIndex, bool testLayout) {
    // Index 0 is the top floor: normally at 30.1, with index 9 at 30.1 - 40.5 = -10.4.
    return (testLayout ? 176.3f : 30.1f) - kFloorSpacing * static_cast<float>(buildIndex);
}

float FloorTurn(int rotatp, int built, bool added) {
    switch (rotatp) {
        case 2:
            // With built at 4, a floor turns 60 degrees during the build and 72 when added in
            // play.
            return static_cast<float>(built) * (added ? 18.0f : 15.0f);
        case 3:
            return built % 2 == 0 ? 22.5f : 0.0f;
        default:
            return 0.0f;
    }
}

std::vector<std::string> SplitFloorNames(std::string_view names) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        std::size_t bar = names.find('|', at);
        // For the last name bar is npos, and the oversized length makes substr take the rest.
        // "a||b" gives an empty middle name.
        parts.emplace_back(names.substr(at, bar - at));
        if (bar == std::string_view::npos) return parts;
        at = bar + 1;
    }
}

void AdvanceFloorCursor(int& cursor, std::size_t count) {
    ++cursor;
    if (static_cast<std::size_t>(cursor) >= count) cursor = 0;
}

const std::string& NextFloorName(const std::vector<std::string>& names, int& cursor) {
    const std::string& name = names[static_cast<std::size_t>(cursor)];
    AdvanceFloorCursor(cursor, names.size());
    return name;
}

ToolValues ToolValuesFor(int missInd) {
    if (missInd >= AppConst::kLastLevelRow) return {2, 2, 20, 20};
    const MissData& row = AppConst::MissRow(missInd);
    return {row.m_toolNumVal1, row.m_toolNumVal2, row.m_toolProbVal1, row.m_toolProbVal2};
}

ToolSlot DrawForcedToolSlot() {
    ToolSlot slot;
    slot.floor = RandomIndex(6);
    slot.cell = RandomIndex(12);
    return slot;
}

int DrawToolCell(int chance, std::size_t cellCount) {
    if (cellCount == 0) return -1;
    // A draw equal to chance hits: chance 20 accepts 0 to 20, which is 21 of 100 draws.
    if (RandomIndex(100) > chance) return -1;
    return RandomIndex(cellCount);
}

int PickColour(const std::vector<int>& candidates) {
    if (candidates.empty()) return 0;
    // Repeated entries add weight: from 1, 1, 4 colour 1 comes up about two times in three.
    return candidates[static_cast<std::size_t>(RandomIndex(candidates.size()))];
}

}  // namespace TowerLayout
