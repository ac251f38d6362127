// What a player sees of a level in play: the cells standing in the tower with their colours and
// which of them touch, the loaded and the next ball, the counters, and where the view stands.
// Read from the scene; reading changes nothing.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

class MainGameView;
class TrapView;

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

// The cheap part of a look, taken every frame to tell whether the field stands still: the cells
// standing in the tower (active, not broken, with a box), where each is, the colour it shows,
// whether it is in the camera's view, and what the view turns around. Its lists are kept from
// look to look.
struct Glance {
    std::vector<TrapView*> cells;
    std::vector<glm::vec3> centres;
    std::vector<int> colours;   // as SeenCell::colour
    std::vector<char> inSight;  // the centre lies in the camera's view
    glm::vec3 pivot{0.0f};
};

// Glances at the running level into `glance`; false when no level is in play on the screen.
bool GlanceAt(const MainGameView& screen, Glance& glance);

// Whether two glances, a frame apart, see the same cells in the same places and colours. A cell
// out of sight now does not count: one falling away below the tower would keep the field moving
// for ever, and a player does not wait for what has left the screen.
bool SameField(const Glance& before, const Glance& now);

// The colour of the loaded ball, -1 when none is ready to fire; whether balls are in flight.
int LoadedColour(const MainGameView& screen);
bool BallsFlying(const MainGameView& screen);

// The whole of the running level as a glance found it, into `sight` (its lists kept).
void Look(const MainGameView& screen, const Glance& glance, Sight& sight);

// The cells of colour `colour` linked to cell `start` through touching cells of that colour.
std::vector<int> GroupOf(const Sight& sight, int start);

}  // namespace autoplay
