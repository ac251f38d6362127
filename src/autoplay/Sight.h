// What a player sees of a level in play: the cells standing in the tower with their colours and
// which of them touch, the loaded and the next ball, the counters, and where the view stands.
// Read from the scene each frame; reading changes nothing.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

class MainGameView;
class TrapView;

namespace platform {
class Transform;
}

namespace autoplay {

constexpr int kColours = 6;

struct SeenCell {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 half{0.0f};  // half the box, world units
    int colour = -1;       // -1 while its animal is not shown (being recoloured, or not started)
    std::vector<int> touching;  // indices of the cells it touches
};

struct Sight {
    std::vector<SeenCell> cells;
    int loaded = -1;  // colour of the loaded ball, -1 when none is ready to fire
    int next = -1;    // colour of the next ball, -1 when there is none
    // Animals still wanted per colour, from the counters; 0 for a colour done or absent.
    std::array<int, kColours> wanted{};
    glm::vec3 ballAt{0.0f};                            // where the loaded ball sits
    glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};  // whose axes a shot's push is given in
    glm::vec3 pivot{0.0f};                             // what a drag turns the view around
    bool ballsFlying = false;
    bool ended = false;  // the level has ended (won, or failed and not revived)
};

// The active cells under a tower node, without looking inside a cell: cells hold no cells, and
// their animals' insides are most of the tree.
std::vector<TrapView*> CellsUnder(const platform::Transform& tower);

// The running level as seen now, or nothing when no level is in play on the screen.
std::optional<Sight> Look(const MainGameView& screen);

// The cells of colour `colour` linked to cell `start` through touching cells of that colour.
std::vector<int> GroupOf(const Sight& sight, int start);

}  // namespace autoplay
