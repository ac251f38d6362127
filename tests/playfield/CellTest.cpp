/*
 * Checks how tower cells find neighbours, break in colour chains, act as boosters, take new
 * colours and set a chain's sound and vibration. Most tests call StartTower first, pick cells by
 * floor with Cells, often repaint them through m_colorInd, and then act through search,
 * changeCcolor, setToolTp or a ball's onColl. The results are read back from the cells and from
 * records such as Freed, Shocks and screen.m_chains. Delayed results need Run or Frame to advance
 * the clock, so many checks sit just before and just after a moment falls due.
 */
#include "PlayfieldFixture.h"

#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "playfield/BallView.h"
#include "playfield/ChainFeel.h"
#include "playfield/Removal.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapViewfw.h"

#include <deque>
#include <set>

using TrapCells = PlayfieldTest;

namespace {

// Up to n cells linked through neighbour lists from start, breadth first.
std::vector<TrapView*> Group(TrapView* start, std::size_t n) {
    // The start cell goes in before any check, so it is always group.front(). When the links run
    // out first the group is shorter than n, which is why callers assert its size.
    std::vector<TrapView*> group{start};
    std::deque<TrapView*> open{start};
    while (!open.empty() && group.size() < n) {
        TrapView* at = open.front();
        open.pop_front();
        for (auto& ref : at->m_list) {
            TrapView* next = ref.Get();
            // Neighbour links can lead back to cells already collected, so without the count check
            // the walk would list cells twice. Empty references and cells that are not m_isInit
            // are passed over too.
            if (!next || !next->m_isInit || std::count(group.begin(), group.end(), next)) continue;
            group.push_back(next);
            open.push_back(next);
            // This leaves only the inner loop; the size test in the while condition then ends the
            // walk.
            if (group.size() == n) break;
        }
    }
    return group;
}

}  // namespace

TEST_F(TrapCells, TouchingCellsBecomeNeighboursAcrossFloors) {
    StartTower(1);
    // Floors 1 to 7 have a floor on both sides, which the expected count of three floors relies
    // on.
    for (int f = 1; f < 8; ++f)
        for (TrapView* cell : Cells(f)) {
            // The set folds neighbours on the same floor into one entry, so its size is the number
            // of floors touched, not the number of neighbours.
            std::set<TrapfloorView*> floors;
            for (auto& n : cell->m_list)
                floors.insert(n->m_TrapfloorView.Get());
            EXPECT_GE(cell->m_list.size(), 4u);
            EXPECT_EQ(floors.size(), 3u) << "its own floor, the one above and the one below";
        }
}

TEST_F(TrapCells, ASensorListsAnotherCellsSensorOnceAndIgnoresItsBox) {
    StartTower(1);
    // Six floors lie between the two cells, so the far one is not listed beforehand and any growth
    // of the list comes from the calls below.
    TrapView* owner = Cells(1)[0];
    TrapView* far = Cells(7)[0];
    auto part = [](TrapView* cell, const char* tag) {
        for (auto* collider :
             cell->GetGameObject().GetComponentsInChildren<platform::Collider>(true))
            if (collider->GetGameObject().CompareTag(tag)) return collider;
        // The cast gives both returns of the lambda the same type; a bare nullptr would make the
        // deduced types differ and not compile.
        return static_cast<platform::Collider*>(nullptr);
    };
    // Both parts must exist, since they are dereferenced in the calls below.
    ASSERT_TRUE(part(far, "wall") && part(far, "wallfw"));
    const std::size_t before = owner->m_list.size();
    owner->m_trapfw->OnTriggerEnter(*part(far, "wall"));
    EXPECT_EQ(owner->m_list.size(), before) << "a box is no neighbour";
    // The same sensor enters twice, and the list may grow only for the first.
    owner->m_trapfw->OnTriggerEnter(*part(far, "wallfw"));
    owner->m_trapfw->OnTriggerEnter(*part(far, "wallfw"));
    ASSERT_EQ(owner->m_list.size(), before + 1) << "listed once";
    EXPECT_EQ(owner->m_list.back().Get(), far);
}

TEST_F(TrapCells, AHitOnASevenCellGroupBreaksSevenFreesSevenAndScoresSeven) {
    StartTower(1);
    std::vector<TrapView*> group = Group(Cells(4).front(), 7);
    ASSERT_EQ(group.size(), 7u);
    // Painting everything 1 before the group gets 0 keeps the chain to exactly these seven cells.
    // In the other order the group would lose its colour again.
    for (TrapView* cell : AllCells())
        cell->m_colorInd = 1;
    for (TrapView* cell : group)
        cell->m_colorInd = 0;

    // The places are noted before the search, because a broken cell is taken off its parent and
    // may move afterwards.
    std::vector<glm::vec3> places;
    for (TrapView* cell : group)
        places.push_back(cell->GetTransform().Position());

    EXPECT_EQ(group.front()->search(0, 0), 7);
    for (TrapView* cell : group) {
        EXPECT_TRUE(cell->m_isDel);
        EXPECT_EQ(cell->GetTransform().Parent(), nullptr);
    }
    EXPECT_EQ(screen.m_aniNum[0], 7);
    EXPECT_EQ(Freed(), 7);
    // A chain of seven vibrates for 50 + 6 * 10 = 110 ms, the value ChainFeel::ShockMs follows for
    // chains of this length.
    EXPECT_EQ(Shocks(), std::vector<std::int64_t>{110}) << "one vibration for the chain";
    EXPECT_EQ(screen.m_chains, std::vector<int>{7});
    // Each point told where its cell broke, before it is scored.
    ASSERT_EQ(screen.m_scorePlaces.size(), 7u);
    // The comparison is exact, so the place reported for a point must be the very position the
    // cell had before the search.
    for (const glm::vec3& place : screen.m_scorePlaces)
        EXPECT_NE(std::find(places.begin(), places.end(), place), places.end());
    Run(1.0f);
    EXPECT_EQ(screen.m_scoreVal, 7);
    for (TrapView* cell : AllCells())
        EXPECT_FALSE(cell->m_isDel);

    // A search that breaks nothing neither buzzes nor counts as a chain.
    TrapView* other = Cells(4).back();
    // Adding one modulo six always gives a colour other than the cell's own, so the search matches
    // nothing and returns 0. The two records keep the single entry left by the first chain.
    EXPECT_EQ(other->search((other->m_colorInd + 1) % 6, 0), 0);
    EXPECT_EQ(Shocks().size(), 1u);
    EXPECT_EQ(screen.m_chains.size(), 1u);
}

// The break searched from the cell, or set off by a ball of its colour hitting it.
struct StarBreak : PlayfieldTest, ::testing::WithParamInterface<bool> {};

TEST_P(StarBreak, FiveNeighboursGetCountsOneToFiveAndTheFifthHasNoFeatherBurst) {
    StartTower(1);
    std::vector<TrapView*> floor = Cells(2);
    for (TrapView* cell : AllCells()) {
        cell->m_colorInd = 1;
        // With all lists emptied, the links made below are the only ones, and the break cannot
        // spread past the star of six cells.
        cell->m_list.clear();
    }
    TrapView* hit = floor[0];
    hit->m_colorInd = 3;
    // Links are made in both directions, so each neighbour also leads back to the hit cell; that
    // cell must still be counted once, giving 6 and not more.
    for (int i = 1; i <= 5; ++i) {
        floor[i]->m_colorInd = 3;
        hit->m_list.emplace_back(floor[i]);
        floor[i]->m_list.emplace_back(hit);
    }
    // Both routes have to end in the same break, so the checks after the branch are shared. The
    // ball must have colour 3 before it hits, to match the star.
    if (GetParam()) {
        auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
        auto* ball = platform::Instantiate(prefab->Root()).GetComponentInChildren<BallView>();
        ball->setColor(3);
        ball->onColl(*hit->GetGameObject().GetComponent<platform::BoxCollider>());
    } else {
        hit->search(3, 0);
    }
    EXPECT_EQ(screen.m_aniNum[3], 6);
    // Six cells break but only five bursts appear: the hit cell and neighbours one to four have
    // one each, and the fifth goes without.
    EXPECT_EQ(EffectCount("featherblast"), 5);
    // The two runs add up to 2.9 s and 3.1 s, one on each side of the 3 s a burst stays.
    Run(2.9f);
    EXPECT_EQ(EffectCount("featherblast"), 5) << "a burst stays 3 s";
    Run(0.2f);
    EXPECT_EQ(EffectCount("featherblast"), 0);
}

INSTANTIATE_TEST_SUITE_P(TrapCells, StarBreak, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "HitByABall" : "Searched"; });

TEST_F(TrapCells, ALightningCellSweepsItsColourOnStartedFloorsAndScoresOnlyItself) {
    StartTower(1);
    TrapView* lightning = Cells(3).front();
    int colour = lightning->m_colorInd;
    lightning->setToolTp(2);
    std::vector<TrapView*> started, notStarted;
    // Floor 9 is the held base floor, so its cells of the colour go to notStarted and must survive
    // the sweep.
    for (int f = 0; f < 10; ++f)
        for (TrapView* cell : Cells(f))
            if (cell->m_colorInd == colour) (f < 9 ? started : notStarted).push_back(cell);
    // Without a base cell of this colour the later loop over notStarted would pass without
    // checking anything.
    ASSERT_FALSE(notStarted.empty());

    lightning->search(colour, 0);

    for (TrapView* cell : started)
        EXPECT_TRUE(cell->m_isDel);
    for (TrapView* cell : notStarted)
        EXPECT_FALSE(cell->m_isDel);
    // Every started cell of the colour is struck and marked, yet only the lightning cell itself is
    // freed and scored.
    EXPECT_EQ(Freed(), 1);
    EXPECT_EQ(EffectCount("LightningStrike"), static_cast<int>(started.size()));
    Run(1.4f);
    EXPECT_EQ(screen.m_scoreVal, 1);
    EXPECT_EQ(EffectCount("LightningStrike"), static_cast<int>(started.size())) << "1.5 s";
    Run(0.2f);
    EXPECT_EQ(EffectCount("LightningStrike"), 0);
}

// Recolouring ends in setTp(false): a free cell keeps the motion a strike gave it, a held one
// starts its fall at rest.
TEST_F(TrapCells, BecomingLiveKeepsTheMotionOfAFreeCellOnly) {
    StartTower(1);
    // Floor 9 supplies a held, kinematic cell and floor 4 a free one, so one call is tried on both
    // states.
    for (bool held : {false, true}) {
        TrapView* cell = Cells(held ? 9 : 4)[0];
        auto* body = cell->GetGameObject().GetComponent<platform::Rigidbody>();
        ASSERT_EQ(body->IsKinematic(), held);
        if (!held) body->SetVelocity(glm::vec3(0.0f, 3.0f, 0.0f));
        cell->setTp(false);
        EXPECT_EQ(body->Velocity().y, held ? 0.0f : 3.0f) << (held ? "held" : "free");
    }
}

TEST_F(TrapCells, ABaseFloorCellDoesNotBreakButIsRecolouredAndFreed) {
    StartTower(1);
    TrapView* base = Cells(9).front();
    int colour = base->m_colorInd;
    // The search uses the cell's own colour, so it is not a colour mismatch that keeps the base
    // cell whole.
    base->search(colour, 0);
    EXPECT_FALSE(base->m_isDel);
    EXPECT_EQ(Freed(), 0);

    int other = (colour + 1) % 6;
    // The old animal leaves at once, while m_colorInd changes only when the new one arrives. In
    // between the cell has its old colour and no animal.
    base->changeCcolor(other);
    EXPECT_FALSE(base->m_TrapAnimalView);
    EXPECT_EQ(base->m_colorInd, colour);
    EXPECT_EQ(EffectCount("changecolor"), 1);
    // The runs stop at 0.48 s and 0.52 s, either side of the 0.5 s change.
    Run(0.48f);
    EXPECT_EQ(base->m_colorInd, colour) << "the new colour comes 0.5 s after the hit";
    EXPECT_FALSE(base->m_TrapAnimalView);
    Run(0.04f);
    EXPECT_EQ(base->m_colorInd, other);
    ASSERT_TRUE(base->m_TrapAnimalView);
    EXPECT_EQ(base->m_TrapAnimalView->m_ind, other);
    EXPECT_TRUE(base->m_isInit);
    auto* body = base->GetGameObject().GetComponent<platform::Rigidbody>();
    // Recolouring also releases the held cell: it stops being kinematic and gravity takes hold.
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->UseGravity());
    Run(1.5f);
    EXPECT_EQ(EffectCount("changecolor"), 0);
}

TEST_F(TrapCells, RecolouringToTheLoadedColourAnimatesTheNewAnimal) {
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    int target = (cell->m_colorInd + 1) % 6;
    // The loaded ball gets the target colour first, as the new animal should move when its colour
    // matches the ball's.
    screen.m_ballInd = target;
    cell->changeCcolor(target);
    Run(0.52f);
    EXPECT_EQ(cell->m_TrapAnimalView->m_Animator->m_speed, 1.0f);
    EXPECT_EQ(cell->m_TrapAnimalView->m_Animator->GetGameObject().Name(), "Idle");
    const platform::Transform& animal = cell->m_TrapAnimalView->GetTransform();
    EXPECT_EQ(animal.Parent(), &cell->GetTransform());
    EXPECT_EQ(animal.LocalPosition(), glm::vec3(0.0f)) << "seated square in its cell";
    // glm takes w first, so this is the identity rotation.
    EXPECT_EQ(animal.LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(animal.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TrapCells, ARecolouringOfARemovedCellDoesNothingAndStillRemovesItsEffect) {
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    cell->changeCcolor((cell->m_colorInd + 1) % 6);
    ASSERT_EQ(EffectCount("changecolor"), 1);
    for (platform::Transform* effect : screen.m_effBg->Children()) {
        EXPECT_EQ(effect->GetGameObject().Name(), "changecolor");
        EXPECT_EQ(effect->LocalScale(), glm::vec3(2.2f));
        EXPECT_EQ(effect->Position(), cell->GetTransform().Position());
    }
    // The cell is cleared while its recolouring is still pending. The effect hangs under m_effBg
    // and not under the cell, so it stays for its full time.
    cell->lightClear();
    Run(1.9f);
    EXPECT_EQ(EffectCount("changecolor"), 1) << "the effect stays 2 s";
    Run(0.2f);
    EXPECT_EQ(EffectCount("changecolor"), 0);
}

TEST_F(TrapCells, ANewerRecolouringReplacesAPendingOne) {
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    int first = (cell->m_colorInd + 1) % 6, second = (cell->m_colorInd + 2) % 6;
    cell->changeCcolor(first);
    Run(0.2f);
    cell->changeCcolor(second);
    // The first change would have landed 0.3 s into this loop and the second lands at 0.5 s, so 30
    // frames cover both. Checking each frame also catches a colour that shows only briefly.
    for (int frame = 0; frame < 30; ++frame) {  // 0.6 s: past when the first was due
        Frame();
        ASSERT_NE(cell->m_colorInd, first) << "the first never lands, frame " << frame;
    }
    EXPECT_EQ(cell->m_colorInd, second);
    // A single animal shows that the replaced change left no extra one behind.
    EXPECT_EQ(cell->GetGameObject().GetComponentsInChildren<TrapAnimalView>(true).size(), 1u);
}

TEST_F(TrapCells, ARecolouringToNoneOfTheSixColoursIsRefusedWithAWarning) {
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    const int colour = cell->m_colorInd;
    // These are the nearest values outside the valid range 0 to 5.
    for (int ind : {-1, 6}) {
        SCOPED_TRACE(ind);
        // A fresh capture for each index keeps the previous warning out of the comparison.
        platform::LogCapture log;
        cell->changeCcolor(ind);
        Run(0.6f);
        EXPECT_EQ(cell->m_colorInd, colour);
        EXPECT_TRUE(cell->m_TrapAnimalView) << "the animal stays";
        EXPECT_EQ(EffectCount("changecolor"), 0);
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
                  std::vector<std::string>{"changeCcolor: colour index " + std::to_string(ind) +
                                           " is not one of the six colours"});
    }
    cell->changeCcolor(5);
    EXPECT_EQ(EffectCount("changecolor"), 1) << "the last of the six is one";
}

TEST_F(TrapCells, ABoosterCellCanChangeKind) {
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    cell->setToolTp(1);
    // Setting the same kind twice must be harmless before the change to another kind.
    cell->setToolTp(1);
    cell->setToolTp(2);
    EXPECT_EQ(cell->m_toolInd, 2);
    EXPECT_TRUE(cell->GetTransform().Find("fire"));
    EXPECT_TRUE(cell->GetTransform().Find("lighting"));
    cell->setToolTp(7);
    EXPECT_EQ(cell->m_toolInd, 7);
}

// A cell knocked out of the ring breaks nothing: the cells above only lose their support.
TEST_F(TrapCells, CellsAboveAKnockedOutCellDropIntoTheGapAndFindNewNeighbours) {
    StartTower(1, 0, 2.0f);
    TrapView* gone = Cells(5)[4];
    std::vector<TrapView*> above;
    // Floor numbers grow downwards, so floors 0 to 4 stand above the gap and above.back() is the
    // cell right over it.
    for (int f = 0; f < 5; ++f)
        above.push_back(Cells(f)[4]);
    float before = above.back()->GetTransform().Position().y;
    std::size_t neighboursBefore = above.back()->m_list.size();
    // All cells of floor 5 with the same colour go, not just the one picked, which widens the gap.
    for (TrapView* cell : Cells(5))
        if (cell->m_colorInd == gone->m_colorInd) RemoveObject(cell->GetGameObject());
    Run(5.0f);
    float after = above.back()->GetTransform().Position().y;
    EXPECT_LT(after, before - 1.0f);
    EXPECT_GT(above.back()->m_list.size(), neighboursBefore);
}

TEST_F(TrapCells, ABombCellPushesTheTowerApartAndOnlyTheCatchCounts) {
    StartTower(1, 0, 1.0f);
    TrapView* bomb = Cells(4).front();
    int colour = bomb->m_colorInd;
    // No other cell shares the bomb's colour, so the colour chain is the bomb alone. Cells freed
    // later are therefore due to the push.
    for (TrapView* cell : AllCells())
        if (cell != bomb) cell->m_colorInd = (colour + 1) % 6;
    bomb->setToolTp(1);
    bomb->search(bomb->m_colorInd, 0);
    EXPECT_EQ(Freed(), 1);
    EXPECT_EQ(Shocks(), (std::vector<std::int64_t>{100, 50}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"tnt"});
    EXPECT_EQ(EffectCount("BombEff"), 1);
    Run(2.0f);
    std::vector<std::string> playing = Sounds();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "tnt"), 0) << "played once, not looping";
    // Over twenty cells have been freed after two seconds, yet the score stays at the one cell the
    // search caught.
    EXPECT_GT(Freed(), 20);
    EXPECT_EQ(screen.m_scoreVal, 1);
}

TEST_F(TrapCells, AnimalsNameTheirMotionAndSetItsSpeed) {
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/MainGame/TrapD");
    ASSERT_TRUE(prefab);
    auto& animal = *platform::Instantiate(prefab->Root()).GetComponent<TrapAnimalView>();
    EXPECT_EQ(animal.m_ind, 3);
    AnimalAnimator& motion = *animal.m_Animator;
    animal.doWait();
    EXPECT_EQ(motion.GetGameObject().Name(), "Idle");
    EXPECT_EQ(motion.m_speed, 1.0f);
    animal.doStop();
    EXPECT_EQ(motion.m_speed, 0.0f);
    animal.doHit();
    EXPECT_EQ(motion.GetGameObject().Name(), "Hit");
    // With no names for kind 9, doWait cannot switch the motion to Idle, so the name left by doHit
    // remains while the speed still changes.
    animal.m_ind = 9;  // a kind outside 0..5 keeps its name and still moves
    animal.doStop();
    animal.doWait();
    EXPECT_EQ(motion.GetGameObject().Name(), "Hit");
    EXPECT_EQ(motion.m_speed, 1.0f);
}

namespace {

struct ChainCase {
    int cells;
    const char* sound;
    std::int64_t shockMs;
};

}  // namespace

// A lone cell sounds and vibrates as always; longer chains higher and longer, up to a limit.
TEST(ChainFeelTable, SoundAndVibrationGrowWithTheChainOnBothSidesOfEachStep) {
    // From one cell up the time is 50 + 10 * (cells - 1) ms, held at 300: 26 cells give exactly
    // 300, and 27 would give 310 without the limit. An empty chain counts like a lone cell. The
    // sound steps up at 2, 6 and 15 cells.
    const ChainCase cases[] = {{0, "destroyed", 50}, {1, "destroyed", 50}, {2, "chain1", 60},
                               {5, "chain1", 90},    {6, "chain2", 100},   {14, "chain2", 180},
                               {15, "chain3", 190},  {26, "chain3", 300},  {27, "chain3", 300},
                               {400, "chain3", 300}};
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.cells);
        EXPECT_STREQ(ChainFeel::Sound(c.cells, "destroyed"), c.sound);
        EXPECT_EQ(ChainFeel::ShockMs(c.cells), c.shockMs);
    }
    EXPECT_STREQ(ChainFeel::Sound(1, "smash"), "smash") << "a colour ball's own sound";
}

struct ChainShot : PlayfieldTest, ::testing::WithParamInterface<std::size_t> {};

TEST_P(ChainShot, ABallOnAChainPlaysTheChainsSoundAndOneVibrationForIt) {
    const std::size_t length = GetParam();
    StartTower(1);
    std::vector<TrapView*> group = Group(Cells(4).front(), length);
    ASSERT_EQ(group.size(), length);
    // As in the seven-cell test, the rest is painted first so that the chain has exactly the
    // wanted length.
    for (TrapView* cell : AllCells())
        cell->m_colorInd = 1;
    for (TrapView* cell : group)
        cell->m_colorInd = 0;
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto* ball = platform::Instantiate(prefab->Root()).GetComponentInChildren<BallView>();
    ball->setColor(0);
    ball->onColl(*group.front()->GetGameObject().GetComponent<platform::BoxCollider>());
    // Comparing whole lists also proves there is just one sound and one vibration, however many
    // cells break.
    EXPECT_EQ(Sounds(), std::vector<std::string>{ChainFeel::Sound(int(length), "destroyed")});
    EXPECT_EQ(Shocks(), std::vector<std::int64_t>{ChainFeel::ShockMs(int(length))});
    EXPECT_EQ(screen.m_chains, std::vector<int>{int(length)});
}

// One length for each sound: 1 keeps the ball's own, 3 gives chain1, 8 gives chain2 and 16 gives
// chain3.
INSTANTIATE_TEST_SUITE_P(Lengths, ChainShot, ::testing::Values(1u, 3u, 8u, 16u));
