// Where a shot goes: the first cell a ball flying straight along its push touches. The ball flies
// about 700 units a second, so over the tower's few units its path is a straight line.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace platform {
class Transform;
}

class TrapView;

namespace shotpath {

// The ball's trigger sphere, whose touch with a cell is the contact.
constexpr float kBallReach = 0.55f;

struct Box {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 half{0.0f};  // world units
};

// How far along `direction` (in its multiples) a sphere of radius reach starting at from first
// touches the box, the box taken grown by reach; infinity when it never does or lies behind.
float Entry(const Box& box, glm::vec3 from, glm::vec3 direction, float reach);

// The cell's collision box in the world; false when it has none.
bool BoxOf(const TrapView& cell, Box& box);

// The active cells under a tower node, without looking inside a cell: cells hold no cells, and
// their animals' insides are most of the tree.
std::vector<TrapView*> CellsUnder(const platform::Transform& tower);
// The same into a list the caller keeps (emptied first), so a walk every frame stops allocating
// once the list has grown.
void CellsUnder(const platform::Transform& tower, std::vector<TrapView*>& cells);

struct Hit {
    TrapView* cell = nullptr;  // none: the ball flies past the tower
    float along = 0.0f;        // in multiples of the direction
};
// The first standing cell under the tower a ball from `from` along `direction` touches.
Hit FirstHit(const platform::Transform& tower, glm::vec3 from, glm::vec3 direction,
             float reach = kBallReach);

// The cells a ball of that colour would break on hitting cell: its linked group of the ball's
// colour, or of its own colour for a colour ball; nothing for a cell of another colour, one not
// yet live, or a bomb ball (which throws cells instead of breaking a group).
std::vector<TrapView*> GroupBroken(TrapView& cell, int ballColour, bool colourBall, bool bombBall);

}  // namespace shotpath
