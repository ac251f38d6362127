/*
 * Runs the tower from building through play. initTrap comes first, as it fills m_floors and the
 * tool budgets; addEnd then starts the opening floors through repeated changeColor calls. m_ind is
 * the next floor to start and m_floorNums the next build index. When a floor is cleared, delFloor
 * appends one and starts the next, while the colour choice, the freezing and the lightning sweep
 * all work on the floors from liveFloors.
 */
#include "playfield/TrapGroupView.h"

#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "playfield/FloorCheck.h"
#include "playfield/PlayfieldScreen.h"
#include "playfield/PlayfieldSetup.h"
#include "playfield/Removal.h"
#include "playfield/TemplateCopies.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapView.h"
#include "playfield/TrapfloorView.h"
#include "rules/AppConst.h"
#include "rules/GameManager.h"

#include <algorithm>
#include <array>

namespace {

// With no running screen the level counts as not ended, so the tower still works.
bool LevelEnded() {
    PlayfieldScreen* screen = CurrentScreen();
    return screen && screen->isEnd();
}

}  // namespace

void TrapGroupView::Register(platform::ComponentRegistry& registry) {
    registry.Add<TrapGroupView>("TrapGroupView",
                                {platform::Field("m_trapBg", &TrapGroupView::m_trapBg)});
}

void TrapGroupView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_trapBg);
    visit(m_floors);
}

void TrapGroupView::Awake() {
    SetupPlayfieldLayers();
}

// Needs a valid m_trapInd and a filled m_trapName. The name cursor moves on even if the build then
// fails, but m_floorNums grows only on success, so the next attempt uses the same height with the
// next name.
TrapfloorView* TrapGroupView::buildFloor(bool added) {
    if (!m_trapBg) return nullptr;
    const std::string& name = TowerLayout::NextFloorName(m_trapName, m_trapNameInd);
    int rotatp = AppConst::m_TrapInfo[static_cast<std::size_t>(m_trapInd)].m_rotatp;
    glm::vec3 position{0.0f, TowerLayout::FloorHeight(m_floorNums, AppConst::m_isTest), 0.0f};
    // FloorTurn takes the number of floors including this one, so build index 0 passes 1.
    glm::vec3 angles{0.0f, TowerLayout::FloorTurn(rotatp, m_floorNums + 1, added), 0.0f};
    platform::GameObject* object =
        SpawnTemplatePlaced("Prefab/MainGame/" + name, *m_trapBg, position, angles);
    if (!object) return nullptr;
    auto* floor = object->GetComponent<TrapfloorView>();
    if (!floor) {
        platform::Log::Error("floor template \"{}\" has no TrapfloorView", name);
        // The copy already hangs under m_trapBg, so it must be taken out again.
        RemoveObject(*object);
        return nullptr;
    }
    // Floors are appended and numbered together from zero, so a floor's m_floorInd is also its
    // place in m_floors.
    m_floors.emplace_back(floor);
    floor->m_floorInd = m_floorNums;
    floor->m_TrapGroupView = this;
    ++m_floorNums;
    return floor;
}

void TrapGroupView::initTrap() {
    if (m_trapInd < 0 || m_trapInd >= static_cast<int>(AppConst::m_TrapInfo.size())) {
        platform::Log::Error("initTrap: no tower template row {}", m_trapInd);
        return;
    }
    m_ind = 0;
    m_floorNums = 0;
    m_floors.clear();
    auto names = TowerLayout::SplitFloorNames(AppConst::m_TrapInfo[m_trapInd].m_name);
    if (std::string fault = FloorTemplatesFault(names); !fault.empty()) {
        const bool first = m_trapInd == 0;
        platform::Log::Error(
            "tower template \"{}\" refused ({}); {}", AppConst::m_TrapInfo[m_trapInd].m_name, fault,
            first ? "no template can stand in for the first" : "the first template is used");
        // m_trapInd changes along with the names, because buildFloor reads the row's m_rotatp
        // through it.
        if (!first) {
            m_trapInd = 0;
            names = TowerLayout::SplitFloorNames(AppConst::m_TrapInfo[0].m_name);
        }
    }
    m_trapName.insert(m_trapName.end(), names.begin(), names.end());
    // The cursor moves before the first build: with three new names and the cursor at 0, the first
    // floor uses the second name. A single name wraps back to 0.
    TowerLayout::AdvanceFloorCursor(m_trapNameInd, m_trapName.size());

    TowerLayout::ToolValues tools =
        TowerLayout::ToolValuesFor(GameManager::Instance().m_UserInfo->m_missInd);
    m_tool1num = tools.m_tool1num;
    m_tool2num = tools.m_tool2num;
    m_tool1pval = tools.m_tool1pval;
    m_tool2pval = tools.m_tool2pval;

    for (int i = 0; i < TowerLayout::BuiltFloors(AppConst::m_isTest); ++i)
        buildFloor(false);

    // Forced cells spend the same budgets as the later chance draws. A chance of 100 places one
    // now, 99 places none; a slot beyond the built floors or cells is dropped without another
    // draw.
    for (auto [chance, tool] : {std::pair{m_tool1pval, TrapView::kBombTool},
                                std::pair{m_tool2pval, TrapView::kLightningTool}}) {
        if (!TowerLayout::ForcesToolCell(chance)) continue;
        TowerLayout::ToolSlot slot = TowerLayout::DrawForcedToolSlot();
        if (static_cast<std::size_t>(slot.floor) >= m_floors.size() || !m_floors[slot.floor])
            continue;
        std::vector<TrapView*> cells = m_floors[slot.floor]->cells();
        if (static_cast<std::size_t>(slot.cell) < cells.size()) addTool(tool, *cells[slot.cell]);
    }

    std::array<int, AppConst::kColourCount> counts{};
    for (TrapView* cell : GetGameObject().GetComponentsInChildren<TrapView>(true)) {
        cell->init();
        cell->m_TrapGroupView = this;
        cell->holdStill();
        // A colour outside the range would index past the array, so such a cell is set up but not
        // counted.
        if (cell->m_colorInd >= 0 && cell->m_colorInd < AppConst::kColourCount)
            ++counts[cell->m_colorInd];
    }
    if (PlayfieldScreen* screen = CurrentScreen()) screen->setFloors(0, 0, counts);
}

void TrapGroupView::addEnd() {
    initColor();
    std::vector<TrapView*> all = GetGameObject().GetComponentsInChildren<TrapView>(true);
    for (TrapView* cell : all)
        cell->m_TrapGroupView = this;
    int starts = TowerLayout::StartsAtPlay(AppConst::m_isTest, static_cast<int>(all.size()));
    // Nine starts take m_ind from 0 to 9. In the test layout the number follows the cells, and
    // calls past the last floor return at the range check in changeColor.
    for (int i = 0; i < starts; ++i)
        changeColor();
}

void TrapGroupView::changeColor() {
    if (LevelEnded()) return;
    if (m_ind < 0 || static_cast<std::size_t>(m_ind) >= m_floors.size()) return;
    TrapfloorView* floor = m_floors[m_ind].Get();
    if (!floor) return;
    floor->startView();
    std::vector<TrapView*> cells = floor->cells();
    if (!cells.empty()) {
        // An exhausted budget skips the draw altogether.
        if (m_tool1num > 0) {
            int at = TowerLayout::DrawToolCell(m_tool1pval, cells.size());
            if (at >= 0) addTool(TrapView::kBombTool, *cells[at]);
        }
        if (m_tool2num > 0) {
            int at = TowerLayout::DrawToolCell(m_tool2pval, cells.size());
            if (at >= 0) addTool(TrapView::kLightningTool, *cells[at]);
        }
        for (TrapView* cell : cells) {
            cell->m_TrapGroupView = this;
            cell->freeUnderGravity();
            cell->setTp(false);
            cell->enableBox();
            if (AppConst::m_isTest) cell->setTest(false);
        }
    }
    ++m_ind;
    // After the last floor has started, m_ind equals the list size, so the index is held at the
    // last entry: with 10 floors, 10 becomes 9. The range check above ensures the list is not
    // empty.
    std::size_t base = std::min(static_cast<std::size_t>(m_ind), m_floors.size() - 1);
    if (TrapfloorView* baseFloor = m_floors[base].Get()) {
        for (TrapView* cell : baseFloor->cells()) {
            cell->m_TrapGroupView = this;
            cell->holdAsBase();
        }
    }
}

void TrapGroupView::addTrap() {
    if (AppConst::m_isTest || LevelEnded()) return;
    TrapfloorView* floor = buildFloor(true);
    if (!floor) return;
    // The new floor only gets its cells prepared here; tools and gravity come when changeColor
    // reaches it.
    for (TrapView* cell : floor->cells()) {
        cell->init();
        cell->m_TrapGroupView = this;
        cell->initColor(false);
    }
}

void TrapGroupView::delFloor(TrapfloorView& floor) {
    // A floor that is not in this tower's list is ignored.
    bool listed = std::any_of(m_floors.begin(), m_floors.end(),
                              [&](const auto& entry) { return entry.Id() == floor.Id(); });
    if (!listed || floor.m_isDel) return;
    // Marked before anything else, so a repeated report returns above and liveFloors already
    // leaves this floor out.
    floor.m_isDel = true;
    // The new floor must exist before the next one starts. With 10 floors and m_ind at 9, the list
    // grows to 11, floor 9 starts and floor 10 becomes the base; without it, the base index would
    // fall back to floor 9 itself.
    addTrap();
    changeColor();
    if (PlayfieldScreen* screen = CurrentScreen()) screen->downCamera();
}

void TrapGroupView::addTool(int ind, TrapView& trap) {
    // Any other tool kind has no budget and is ignored.
    int* budget = ind == TrapView::kBombTool        ? &m_tool1num
                  : ind == TrapView::kLightningTool ? &m_tool2num
                                                    : nullptr;
    if (!budget || *budget <= 0) return;
    --*budget;
    trap.setToolTp(ind);
}

// Cleared floors keep their entries in m_floors so that indices stay valid, which is why they are
// filtered out here.
std::vector<TrapfloorView*> TrapGroupView::liveFloors() const {
    std::vector<TrapfloorView*> floors;
    for (const auto& entry : m_floors)
        if (TrapfloorView* floor = entry.Get(); floor && !floor->m_isDel && floor->m_isStart)
            floors.push_back(floor);
    return floors;
}

// Each cell with an animal adds one entry, so a colour shown by six cells is listed six times.
int TrapGroupView::getActColorInd() {
    m_indList.clear();
    for (TrapfloorView* floor : liveFloors())
        for (TrapView* cell : floor->cells())
            if (cell->m_TrapAnimalView) m_indList.push_back(cell->m_colorInd);
    return TowerLayout::PickColour(m_indList);
}

void TrapGroupView::setActColor(int ind) {
    for (TrapfloorView* floor : liveFloors()) {
        for (TrapView* cell : floor->cells()) {
            TrapAnimalView* animal = cell->m_TrapAnimalView.Get();
            if (!animal) continue;
            if (animal->m_ind == ind) {
                animal->doWait();
            } else {
                animal->doStop();
            }
        }
    }
}

void TrapGroupView::setLightClear(int ind) {
    if (m_isLight) return;
    m_isLight = true;
    m_lightInd = ind;
    doLight();
}

// Sweeps the colour stored in m_lightInd, so setLightClear stores it before calling.
void TrapGroupView::doLight() {
    m_isLight = false;
    // liveFloors returns its own list, so a floor appended to m_floors while cells clear does not
    // disturb this loop.
    for (TrapfloorView* floor : liveFloors())
        for (TrapView* cell : floor->cells())
            if (cell->m_colorInd == m_lightInd) cell->lightClear();
}

void TrapGroupView::initColor() {
    // Covers every cell under the tower, including floors that have not started.
    for (TrapView* cell : GetGameObject().GetComponentsInChildren<TrapView>(true))
        cell->initColor(false);
}

void TrapGroupView::testStart() {
    if (!AppConst::m_isTest) return;
    for (TrapView* cell : GetGameObject().GetComponentsInChildren<TrapView>(true))
        cell->setTest(true);
}
