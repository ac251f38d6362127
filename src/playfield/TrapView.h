// One trap cell of the tower: a physics body with an animal of the cell's colour inside, a
// neighbour list filled by its sensor, and the same-colour break that runs through those lists.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace platform {
class ComponentRegistry;
class Rigidbody;
}  // namespace platform

class TrapAnimalView;
class TrapfloorView;
class TrapGroupView;
class TrapViewfw;

class TrapView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Animal template names per colour index, under "Prefab/MainGame/".
    static constexpr std::array<std::string_view, 6> TrapNames = {"TrapA", "TrapB", "TrapC",
                                                                  "TrapD", "TrapE", "TrapF"};
    static constexpr int kBombTool = 1;
    static constexpr int kLightningTool = 2;

    // Finds the sensor, holds the body still and takes a colour with its animal.
    void init();
    // A colour from the level's pool and a frozen animal of that kind.
    void setColor();
    int getColor() const { return m_colorInd; }
    // false hides the animal; true does nothing.
    void initColor(bool isShow);
    // Makes the cell live: animal shown, physics layer 22; held still (isBt) or free under
    // gravity. The animal moves when its colour is the loaded ball's.
    void setTp(bool isBt);
    // Makes the cell a bomb (1) or lightning (2) cell with its marker; the same value again does
    // nothing; other values are stored without a marker. An earlier marker stays.
    void setToolTp(int ind);
    // Recolours the cell to ind: the animal goes at once, the cell's colour blends to the new
    // one, the new animal comes 0.5 s later and the cell becomes live and free. A newer
    // recolouring replaces a pending one.
    void changeCcolor(int ind);
    // Removed by a lightning sweep: no animal freed, no point.
    void lightClear();
    // The same-colour break from this cell with colour ind and count num; one vibration for the
    // whole chain, growing with it, and the screen told of the chain. The cells broken.
    int search(int ind, int num);
    // Test layout only: true frees the body, false holds it still.
    void setTest(bool isStart);

    // Body helpers used by the tower.
    // Held still: kinematic, no gravity.
    void holdStill();
    // Under gravity, moving only vertically and never turning, as a resting cell must.
    void freeUnderGravity();
    // Part of the base floor: collision on, at rest, kinematic, physics layer 22.
    void holdAsBase();
    void enableBox();

    void VisitRefs(platform::RefVisitor& visit) override;

    int m_colorInd = -1;
    bool m_isInit = false;
    platform::Ref<TrapViewfw> m_trapfw;
    platform::Ref<TrapfloorView> m_TrapfloorView;
    platform::Ref<TrapGroupView> m_TrapGroupView;
    platform::Ref<TrapAnimalView> m_TrapAnimalView;
    std::vector<platform::Ref<TrapView>> m_list;  // neighbours in order of first contact
    bool m_isDel = false;
    int m_toolInd = 0;
    // Let go to lean out after what it stood on went; once only.
    bool m_isLoose = false;

private:
    friend struct TowerCells;
    // One cell of a search: booster, removal, report, feather burst.
    void breakCell(int num);
    // Blends the cell's colour to that of colour ind's animal over the recolouring.
    void blendTo(int ind);
    // Creates the animal of colour ind as a frozen child.
    void addAnimal(int ind);
    platform::Rigidbody* body() const;
};
