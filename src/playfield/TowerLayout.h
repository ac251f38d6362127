// Where the tower puts its floors, how it turns them, how many it builds, and the tool cell
// budget and chances of a level. Plain rules, no scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TowerLayout {

constexpr float kFloorSpacing = 4.5f;
// Physics layer of trap cells once they are live or part of the base floor.
constexpr int kTrapLayer = 22;
// Physics layer of balls.
constexpr int kBallLayer = 9;
// Physics layers of the cells' neighbour parts, the floor volumes and the catch volumes.
constexpr int kPartLayer = 23;
constexpr int kFloorLayer = 24;
constexpr int kCatchLayer = 25;
// Floors initTrap builds: 10, or 42 in the development test layout.
int BuiltFloors(bool testLayout);
// How many floor starts play begins with: 9, so the tenth floor is the base floor; in the test
// layout one per cell of the tower but one, so every floor starts.
int StartsAtPlay(bool testLayout, int cellCount);
// Local height under the floor holder of the floor with build index i.
float FloorHeight(int buildIndex, bool testLayout);
// Turn about the vertical axis, degrees, of the floor that makes `built` floors in all; `added`
// for a floor added below during play (rotatp 2 turns those 18 degrees per floor, not 15).
float FloorTurn(int rotatp, int built, bool added);

// The floor template names of a tower row: its name split at every "|".
std::vector<std::string> SplitFloorNames(std::string_view names);
// Moves the floor name cursor on by one, back to 0 at the end of the list.
void AdvanceFloorCursor(int& cursor, std::size_t count);
// The name at the cursor; the cursor moves on. names is not empty.
const std::string& NextFloorName(const std::vector<std::string>& names, int& cursor);

// Tool cells a level's tower may receive and their chances in percent per started floor.
struct ToolValues {
    int m_tool1num = 0;   // bomb cells
    int m_tool2num = 0;   // lightning cells
    int m_tool1pval = 0;  // bomb chance
    int m_tool2pval = 0;  // lightning chance
};
// From the level table below level 50; fixed from 50 on.
ToolValues ToolValuesFor(int missInd);

// A chance above 99 also places one tool cell of that kind when the tower is built.
constexpr bool ForcesToolCell(int chance) {
    return chance > 99;
}
// Where a forced tool cell goes: one of the first 6 floors, one of its first 12 cells.
struct ToolSlot {
    int floor = 0;
    int cell = 0;
};
ToolSlot DrawForcedToolSlot();
// The chance draw of a floor being started: int(r * 100) <= chance hits, then a second draw
// picks the cell. -1 for a miss (one draw) or a floor without cells (no draw).
int DrawToolCell(int chance, std::size_t cellCount);

// The colour of the next ball: one entry of the candidates, each started cell with an animal
// giving one; 0 when there are none.
int PickColour(const std::vector<int>& candidates);

}  // namespace TowerLayout
