// The tower: builds its floors from a tower template row, starts them in order, grows a floor at
// the bottom for every cleared one, places the bomb and lightning cells, picks the next ball's
// colour and runs the lightning sweep.
#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {
class ComponentRegistry;
class Transform;
}  // namespace platform

class TrapfloorView;
class TrapView;

class TrapGroupView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Builds the floors of row m_trapInd, all held still, and reports the cells per colour to
    // the game screen.
    void initTrap();
    // Starts play: hides every animal and starts the first nine floors.
    void addEnd();
    // Starts the next floor and makes the one after it the base floor.
    void changeColor();
    // Adds one floor below the lowest one.
    void addTrap();
    // A floor found itself cleared: once per floor, add a floor, start the next, lower the camera.
    void delFloor(TrapfloorView& floor);
    // Spends one bomb (1) or lightning (2) cell of the budget on the cell.
    void addTool(int ind, TrapView& trap);
    // The colour of the next ball, weighted by the started cells showing each colour; 0 if none.
    int getActColorInd();
    // Animals of kind ind on the started floors move, all others freeze.
    void setActColor(int ind);
    // Sweeps colour ind unless a sweep is already running.
    void setLightClear(int ind);
    void doLight();
    void initColor();
    // Test layout only: releases every cell under gravity.
    void testStart();

    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<platform::Transform> m_trapBg;
    std::vector<platform::Ref<TrapfloorView>> m_floors;
    int m_trapInd = 0;
    int m_floorNums = 0;
    int m_tool1num = 0;
    int m_tool2num = 0;
    int m_tool1pval = 0;
    int m_tool2pval = 0;
    std::vector<std::string> m_trapName;
    int m_trapNameInd = 0;
    int m_ind = 0;
    std::vector<int> m_indList;
    bool m_isLight = false;
    int m_lightInd = 0;

protected:
    // Once, when the tower is first active: the physics layers of the play field.
    void Awake() override;

private:
    // Builds the next floor from the cursor's template at the bottom; null when it cannot load.
    TrapfloorView* buildFloor(bool added);
    // The started floors not yet reported cleared, in build order.
    std::vector<TrapfloorView*> liveFloors() const;
};
