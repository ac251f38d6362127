/*
 * Turns the scene of a running level into plain data in two stages. GlanceAt refills a Glance with
 * the cells still standing, SameField compares two of them to tell whether the field is at rest,
 * and Look builds the Sight from a Glance, adding boxes, balls, counters and contacts. The
 * Glance's lists run in parallel, one slot per cell, and Look keeps that order, so an index means
 * the same cell in both. Look follows the raw cell pointers in the Glance, so those cells must
 * still exist when it runs.
 */
#include "autoplay/Sight.h"

#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ShotPath.h"
#include "platform/ParseNumber.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "playfield/BallView.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapView.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

namespace autoplay {
namespace {

// A counter reads "freed/target"; what is still wanted, or 0 when it does not read so.
int Wanted(const platform::Ref<platform::Text>& counter) {
    if (!counter || !counter->GetGameObject().ActiveInHierarchy()) return 0;
    const std::string_view text = counter->m_text;
    std::size_t slash = text.find('/');
    // For "3/10" the slash is at 1, the two sides parse to 3 and 10, and 7 are still wanted.
    int freed = 0, target = 0;
    if (slash == std::string_view::npos || !platform::ParseNumber(text.substr(0, slash), freed) ||
        !platform::ParseNumber(text.substr(slash + 1), target))
        return 0;
    // More freed than asked for, as in "12/10", counts as 0 and not as -2.
    return std::max(0, target - freed);
}

int BallColour(const platform::Ref<platform::GameObject>& ball) {
    const BallView* view = BallOf(ball.Get());
    return view && ball->ActiveSelf() ? view->m_colorInd : -1;
}

bool AnimalShown(const TrapView& cell) {
    const TrapAnimalView* animal = cell.m_TrapAnimalView.Get();
    return animal && animal->GetGameObject().ActiveInHierarchy();
}

// From world to the game camera's clip space; without a camera everything is in sight.
std::optional<glm::mat4> ViewOf(const MainGameView& screen) {
    const platform::Camera* camera =
        screen.m_Camera ? screen.m_Camera->GetGameObject().GetComponent<platform::Camera>()
                        : nullptr;
    glm::vec2 size = platform::Input::ScreenSize();
    // The height is the divisor of the aspect ratio below, so a screen with no height is treated
    // like a missing camera.
    if (!camera || size.y <= 0.0f) return std::nullopt;
    return camera->ViewProjection(size.x / size.y);
}

// How far a cell may move between frames and still count as standing still.
constexpr float kStillDistance = 1e-3f;

}  // namespace

bool GlanceAt(const MainGameView& screen, Glance& glance) {
    // Emptied before the early return, so a false result leaves no cells behind from an earlier
    // level; the pivot keeps its last value.
    glance.cells.clear();
    glance.centres.clear();
    glance.colours.clear();
    glance.inSight.clear();
    if (!screen.m_isStartGame || !screen.m_trapBg || !screen.GetGameObject().ActiveInHierarchy())
        return false;
    glance.pivot = screen.m_cameraBg ? screen.m_cameraBg->Position() : glm::vec3(0.0f);
    shotpath::CellsUnder(*screen.m_trapBg, glance.cells);
    std::erase_if(glance.cells, [](const TrapView* cell) {
        return cell->m_isDel || !cell->GetGameObject().GetComponent<platform::BoxCollider>();
    });
    std::optional<glm::mat4> view = ViewOf(screen);
    for (const TrapView* cell : glance.cells) {
        glm::vec3 centre = cell->GetTransform().Position();
        // Without a view the made-up point (0, 0, 0, 1) passes the test below, which is what puts
        // every cell in sight.
        glm::vec4 clip = view ? *view * glm::vec4(centre, 1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        glance.centres.push_back(centre);
        // Comparing with w saves the division: x = 3 with w = 4 is inside, x = 5 is not. The test
        // of w comes first because a point behind a perspective camera has a negative one. Depth
        // is not checked.
        glance.inSight.push_back(clip.w > 0.0f && std::abs(clip.x) <= clip.w &&
                                 std::abs(clip.y) <= clip.w);
        glance.colours.push_back(cell->m_isInit && AnimalShown(*cell) ? cell->m_colorInd : -1);
    }
    return true;
}

bool SameField(const Glance& before, const Glance& now) {
    // The sizes must match before the loop below may index both glances with the same i.
    if (before.cells.size() != now.cells.size() ||
        glm::distance(before.pivot, now.pivot) >= kStillDistance)
        return false;
    for (std::size_t i = 0; i < now.cells.size(); ++i)
        if (now.inSight[i] && (glm::distance(before.centres[i], now.centres[i]) >= kStillDistance ||
                               before.colours[i] != now.colours[i]))
            return false;
    return true;
}

int LoadedColour(const MainGameView& screen) {
    return screen.m_isChange || screen.m_isEnd ? -1 : BallColour(screen.m_ballNow);
}

bool BallsFlying(const MainGameView& screen) {
    return screen.m_ballRunBg && screen.m_ballRunBg->ChildCount() > 0;
}

void Look(const MainGameView& screen, const Glance& glance, Sight& sight) {
    sight.ended = screen.m_isEnd;
    sight.ballsFlying = BallsFlying(screen);
    sight.loaded = LoadedColour(screen);
    sight.next = BallColour(screen.m_ballNext);
    sight.ballAt = screen.m_ballNow ? screen.m_ballNow->GetTransform().Position() : glm::vec3(0.0f);
    sight.cameraRotation =
        screen.m_Camera ? screen.m_Camera->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    sight.pivot = glance.pivot;
    for (int c = 0; c < kColours; ++c)
        sight.wanted[c] = Wanted(screen.m_animaNum[c]);

    // Slot of each cell by its address. It has to be complete before contacts are resolved, since
    // a cell may touch one that comes later in the list.
    std::unordered_map<const TrapView*, int> index;
    sight.cells.resize(glance.cells.size());
    for (std::size_t i = 0; i < glance.cells.size(); ++i) {
        const TrapView* cell = glance.cells[i];
        shotpath::Box box;
        shotpath::BoxOf(*cell, box);
        SeenCell& seen = sight.cells[i];
        seen.centre = box.centre;
        seen.rotation = box.rotation;
        seen.half = box.half;
        seen.colour = glance.colours[i];
        // The resize above keeps old entries and their storage, so contacts from the previous look
        // must be dropped here.
        seen.touching.clear();
        index[cell] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < glance.cells.size(); ++i)
        for (const auto& other : glance.cells[i]->m_list) {
            auto found = index.find(other.Get());
            // A neighbour that the glance left out, such as a broken cell, has no slot and is
            // skipped, so every number in `touching` is a valid index into sight.cells.
            if (found != index.end()) sight.cells[i].touching.push_back(found->second);
        }
}

// A flood fill in which `group` is both the result and the queue: the loop reads its size afresh
// while cells are appended. In a chain 0-1-2-3 with colours 2, 2, 5, 2, starting at 0 gives {0,
// 1}; cell 3 is cut off by cell 2. `start` must be a valid index.
std::vector<int> GroupOf(const Sight& sight, int start) {
    int colour = sight.cells[start].colour;
    std::vector<int> group{start};
    std::vector<bool> seen(sight.cells.size(), false);
    seen[start] = true;
    for (std::size_t k = 0; k < group.size(); ++k)
        for (int n : sight.cells[group[k]].touching)
            if (!seen[n] && sight.cells[n].colour == colour) {
                // Marked when queued, not when visited, so a cell reached from two neighbours is
                // added once.
                seen[n] = true;
                group.push_back(n);
            }
    return group;
}

}  // namespace autoplay
