// The autoplayer in the game: the stillness it waits for before a shot.
#include "autoplay/Autoplayer.h"
#include "autoplay/LevelRun.h"
#include "gameplay/GameFixture.h"
#include "platform/scene/Instantiate.h"
#include "playfield/TrapView.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using AutoplayerInTheGame = GameTest;

// One more cell keeps moving a little every frame: far below the view, as one that dropped out of
// the tower's foot falls for ever, the field a player sees stands still and the autoplayer
// shoots; inside the tower, in the view, it waits.
TEST_F(AutoplayerInTheGame, ShootsWhileACellMovesOnlyOutOfSight) {
    struct Case {
        const char* name;
        glm::vec3 scale;  // of the copied cell's place about the view's pivot
        float below;
        bool shoots;
    };
    const Case cases[] = {{"out of sight", {1.0f, 1.0f, 1.0f}, 200.0f, true},
                          {"in sight, on the axis", {0.0f, 1.0f, 0.0f}, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLevel(1);
        glm::vec3 pivot = screen->m_cameraBg->Position();
        std::vector<TrapView*> cells =
            screen->m_trapBg->GetGameObject().GetComponentsInChildren<TrapView>();
        ASSERT_FALSE(cells.empty());
        // The cell nearest the middle of the view.
        TrapView* middle = *std::min_element(cells.begin(), cells.end(), [&](auto* a, auto* b) {
            return glm::distance(a->GetTransform().Position(), pivot) <
                   glm::distance(b->GetTransform().Position(), pivot);
        });
        platform::GameObject& copy =
            platform::Instantiate(middle->GetGameObject(), screen->m_trapBg.Get());
        glm::vec3 at = middle->GetTransform().Position() - pivot;
        glm::vec3 from = pivot + at * c.scale - glm::vec3(0.0f, c.below, 0.0f);
        platform::Ref<platform::GameObject> moving = &copy;
        autoplay::Autoplayer player(false);
        autoplay::LevelWatch watch;
        for (int frame = 0; frame < 300 && moving; ++frame) {
            moving->GetTransform().SetPosition(from - glm::vec3(0.0f, 0.01f * (frame % 2), 0.0f));
            player.BeforeFrame(*screen, input);
            Frame();
            watch.AfterFrame(*screen);
        }
        ASSERT_TRUE(moving);
        EXPECT_EQ(watch.Result(*screen, kDt).shots > 0, c.shoots);
    }
}

}  // namespace
