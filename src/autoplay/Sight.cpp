#include "autoplay/Sight.h"

#include "gamescreen/HudParts.h"
#include "gamescreen/MainGameView.h"
#include "gamescreen/ShotPath.h"
#include "platform/GameObject.h"
#include "playfield/BallView.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapView.h"

#include <charconv>
#include <string>
#include <unordered_map>

namespace autoplay {
namespace {

// A counter reads "freed/target"; what is still wanted, or 0 when it does not read so.
int Wanted(const platform::Ref<platform::Text>& counter) {
    if (!counter || !counter->GetGameObject().ActiveInHierarchy()) return 0;
    const std::string& text = counter->m_text;
    std::size_t slash = text.find('/');
    int freed = 0, target = 0;
    if (slash == std::string::npos ||
        std::from_chars(text.data(), text.data() + slash, freed).ec != std::errc() ||
        std::from_chars(text.data() + slash + 1, text.data() + text.size(), target).ec !=
            std::errc())
        return 0;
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

}  // namespace

std::vector<TrapView*> CellsUnder(const platform::Transform& tower) {
    return shotpath::CellsUnder(tower);
}

std::optional<Sight> Look(const MainGameView& screen) {
    if (!screen.m_isStartGame || !screen.m_trapBg || !screen.GetGameObject().ActiveInHierarchy())
        return std::nullopt;
    Sight sight;
    sight.ended = screen.m_isEnd;
    sight.ballsFlying = screen.m_ballRunBg && screen.m_ballRunBg->ChildCount() > 0;
    if (!screen.m_isChange && !screen.m_isEnd) sight.loaded = BallColour(screen.m_ballNow);
    sight.next = BallColour(screen.m_ballNext);
    if (const platform::GameObject* ball = screen.m_ballNow.Get())
        sight.ballAt = ball->GetTransform().Position();
    if (screen.m_Camera) sight.cameraRotation = screen.m_Camera->Rotation();
    if (screen.m_cameraBg) sight.pivot = screen.m_cameraBg->Position();
    for (int c = 0; c < kColours; ++c)
        sight.wanted[c] = Wanted(screen.m_animaNum[c]);

    std::unordered_map<const TrapView*, int> index;
    std::vector<const TrapView*> standing;
    for (const TrapView* cell : CellsUnder(*screen.m_trapBg)) {
        if (cell->m_isDel) continue;
        shotpath::Box box;
        if (!shotpath::BoxOf(*cell, box)) continue;
        SeenCell seen;
        seen.centre = box.centre;
        seen.rotation = box.rotation;
        seen.half = box.half;
        if (cell->m_isInit && AnimalShown(*cell)) seen.colour = cell->m_colorInd;
        index[cell] = static_cast<int>(sight.cells.size());
        sight.cells.push_back(seen);
        standing.push_back(cell);
    }
    for (std::size_t i = 0; i < standing.size(); ++i)
        for (const auto& other : standing[i]->m_list) {
            auto found = index.find(other.Get());
            if (found != index.end()) sight.cells[i].touching.push_back(found->second);
        }
    return sight;
}

std::vector<int> GroupOf(const Sight& sight, int start) {
    int colour = sight.cells[start].colour;
    std::vector<int> group{start};
    std::vector<bool> seen(sight.cells.size(), false);
    seen[start] = true;
    for (std::size_t k = 0; k < group.size(); ++k)
        for (int n : sight.cells[group[k]].touching)
            if (!seen[n] && sight.cells[n].colour == colour) {
                seen[n] = true;
                group.push_back(n);
            }
    return group;
}

}  // namespace autoplay
