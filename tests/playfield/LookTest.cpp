// What the player sees of the play field: a cell's wedge covers its collision box and wears its
// animal's colour, a frozen animal closes its eyes and stands still, a moving one hops, and a
// ball wears its colour's skin.
#include "PlayfieldFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Texture.h"
#include "playfield/AnimalAnimator.h"
#include "playfield/BallView.h"
#include "playfield/CellSkin.h"
#include "playfield/TrapAnimalView.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <map>

using Looks = PlayfieldTest;

namespace {

// Gives the colour the renderer holds at this moment, which during a recolouring is a blend.
glm::vec4 CellColour(const TrapView& cell) {
    return cell.GetGameObject().GetComponent<platform::MeshRenderer>()->m_color;
}

// The colour is read from the animal's own prefab and not from a cell in the tower, so it can
// serve as the expected value. The index must lie in 0 to 5, as it goes unchecked into TrapNames.
glm::vec4 SkinOf(int colour) {
    auto prefab = platform::Resources::Load<platform::Prefab>(
        std::string("Prefab/MainGame/") + std::string(TrapView::TrapNames[std::size_t(colour)]));
    const platform::Color& c = prefab->Root().GetComponent<CellSkin>()->m_color;
    return {c.r, c.g, c.b, c.a};
}

// The colour most of a picture's opaque pixels have, 0..1.
glm::vec3 CommonestOpaque(const std::string& path) {
    auto picture = platform::Resources::Load<platform::Texture>(path);
    // No real colour has a negative channel, so a missing picture fails the caller's distance
    // check instead of matching by chance.
    if (!picture) return glm::vec3(-1.0f);
    std::map<std::array<std::uint8_t, 3>, int> counts;
    const auto& pixels = picture->Pixels();
    // Pixels are four bytes each, with alpha last. Counting only alpha 255 keeps half-transparent
    // edge pixels out of the vote.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i + 3] == 255) ++counts[{pixels[i], pixels[i + 1], pixels[i + 2]}];
    if (counts.empty()) return glm::vec3(-1.0f);
    auto commonest = std::max_element(counts.begin(), counts.end(),
                                      [](auto& a, auto& b) { return a.second < b.second; });
    return glm::vec3(commonest->first[0], commonest->first[1], commonest->first[2]) / 255.0f;
}

}  // namespace

TEST_F(Looks, TheBallsAndTheCountersWearTheColoursTheCritterPaintTheirCells) {
    for (int colour = 0; colour < 6; ++colour) {
        SCOPED_TRACE(colour);
        glm::vec3 skin = glm::vec3(SkinOf(colour));
        // Colours count from 0 but the picture names from 1, so colour 0 goes with ball1 and
        // critter1.
        std::string n = std::to_string(colour + 1);
        glm::vec3 ball = CommonestOpaque("Texture/Ui/Game/ball" + n);
        // The tolerance of two steps in 255 leaves room for rounding to whole bytes in the
        // picture.
        EXPECT_NEAR(glm::distance(ball, skin), 0.0f, 2.0f / 255.0f) << "ball" << n;
        // The counter's face is its critter's colour a quarter of the way to white.
        glm::vec3 face = CommonestOpaque("Texture/Ui/Game/critter" + n);
        // A skin channel of 0.4, for example, should appear on the counter as 0.4 + 0.25 * 0.6 =
        // 0.55.
        EXPECT_NEAR(glm::distance(face, glm::mix(skin, glm::vec3(1.0f), 0.25f)), 0.0f,
                    3.0f / 255.0f)
            << "critter" << n;
    }
}

TEST_F(Looks, EveryColourHasItsOwnSkinAndACellWearsItsAnimals) {
    // Starting b at a + 1 compares each of the 15 pairs once and never a colour with itself.
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_NE(SkinOf(a), SkinOf(b)) << "colours " << a << " and " << b;
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    EXPECT_EQ(CellColour(*cell), SkinOf(cell->m_colorInd));
}

TEST_F(Looks, ARecolouredCellBlendsToItsNewColourWhileItsNewAnimalComes) {
    StartTower(1);
    TrapView* cell = Cells(2)[3];
    glm::vec4 old = CellColour(*cell);
    // The next colour always differs from the old one, and skins are distinct, so the division by
    // their distance below is not by zero.
    int other = (cell->m_colorInd + 1) % 6;
    glm::vec4 now = SkinOf(other);
    cell->changeCcolor(other);
    // Part of the way at each step, nearer the new colour as time goes; the animal comes at 0.5 s.
    float last = 0.0f, clock = 0.0f;
    // The entries are times since the recolouring, while Run takes a duration, hence the
    // subtraction of clock.
    for (float at : {0.1f, 0.25f, 0.4f}) {
        Run(at - clock);
        clock = at;
        glm::vec4 c = CellColour(*cell);
        // The share of the way covered: 0 is the old colour and 1 the new. It must grow by more
        // than 0.1 between samples, which rules out a blend that stalls.
        float along = glm::distance(old, c) / glm::distance(old, now);
        EXPECT_GT(along, last + 0.1f) << "at " << at << " s";
        EXPECT_LT(along, 0.99f) << "not there before the animal, at " << at << " s";
        // The two partial distances add up to the whole only when the colour lies on the straight
        // line between old and new, so a detour through a third colour fails.
        EXPECT_NEAR(glm::distance(old, c) + glm::distance(c, now), glm::distance(old, now), 1e-3f)
            << "on the way from the old colour to the new";
        EXPECT_FALSE(cell->m_TrapAnimalView) << "at " << at << " s";
        last = along;
    }
    // This brings the clock to 0.55 s, past the arrival of the animal, when the blend must have
    // ended exactly on the new skin.
    Run(0.15f);
    EXPECT_EQ(CellColour(*cell), now);
    EXPECT_TRUE(cell->m_TrapAnimalView);
    EXPECT_EQ(cell->m_colorInd, other);
}

TEST_F(Looks, FrozenAnimalsCloseTheirEyesAndStandStillMovingOnesHop) {
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/MainGame/TrapC");
    auto& animal = *platform::Instantiate(prefab->Root()).GetComponent<TrapAnimalView>();
    AnimalAnimator& motion = *animal.m_Animator;
    ASSERT_TRUE(motion.m_lids);
    // A lambda, so that each call reads the position afresh.
    auto pose = [&] { return motion.GetTransform().LocalPosition(); };
    animal.doStop();
    glm::vec3 rest = pose();
    Run(0.5f);
    EXPECT_TRUE(motion.m_lids->ActiveSelf());
    EXPECT_EQ(pose(), rest);
    animal.doWait();
    // At 0.3 s the 0.625 s hop is close to its top, so the pose is clearly off the ground when the
    // animal is frozen next.
    Run(0.3f);
    EXPECT_FALSE(motion.m_lids->ActiveSelf());
    EXPECT_GT(pose().y, rest.y);
    animal.doStop();
    glm::vec3 frozen = pose();
    Run(0.3f);
    EXPECT_TRUE(motion.m_lids->ActiveSelf());
    // Stopping must hold the animal in mid-hop and not put it back to rest.
    EXPECT_EQ(pose(), frozen) << "frozen in its current pose";
}

TEST_F(Looks, ABallWearsItsColoursSkinAndKeepsItForOtherIndices) {
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto& object = platform::Instantiate(prefab->Root());
    auto* ball = object.GetComponentInChildren<BallView>();
    ASSERT_TRUE(ball->m_MeshRenderer);
    // Colour 5 comes last on purpose: the out-of-range calls below have to leave ball6 in place.
    for (int colour : {0, 3, 5}) {
        ball->setColor(colour);
        EXPECT_EQ(ball->m_MeshRenderer->TexturePath(),
                  "Texture/Ui/Game/ball" + std::to_string(colour + 1));
    }
    ball->setColor(6);
    EXPECT_EQ(ball->m_MeshRenderer->TexturePath(), "Texture/Ui/Game/ball6");
    ball->setColor(-1);
    EXPECT_EQ(ball->m_MeshRenderer->TexturePath(), "Texture/Ui/Game/ball6");
}

TEST_F(Looks, EveryFloorsCellWedgeCoversTheBoxTheBallCollidesWith) {
    for (const char* floor : {"trapGroupB", "trapGroupC", "trapGroupD", "trapGroupE", "trapGroupF",
                              "trapGroupG", "trapGroupH", "trapGroupI"}) {
        auto prefab =
            platform::Resources::Load<platform::Prefab>(std::string("Prefab/MainGame/") + floor);
        ASSERT_TRUE(prefab) << floor;
        for (const platform::Transform* cell : prefab->Root().GetTransform().Children()) {
            // Children without a TrapView have no cell wedge to compare and are passed over.
            if (!cell->GetGameObject().GetComponent<TrapView>()) continue;  // the core's plates
            auto* mesh = cell->GetGameObject().GetComponent<platform::MeshRenderer>();
            auto* box = cell->GetGameObject().GetComponent<platform::BoxCollider>();
            ASSERT_TRUE(mesh && box) << floor << "/" << cell->GetGameObject().Name();
            // WedgeContains is given this mesh below, so its kind is settled first.
            ASSERT_EQ(mesh->m_mesh.kind, platform::MeshKind::Wedge);
            glm::vec3 half = box->Size() * 0.5f;
            // The three loops visit the eight corners of the box, each offset from the box's
            // centre, which need not be the cell's origin.
            for (float x : {-half.x, half.x})
                for (float y : {-half.y, half.y})
                    for (float z : {-half.z, half.z})
                        EXPECT_TRUE(platform::WedgeContains(mesh->m_mesh,
                                                            box->Center() + glm::vec3{x, y, z}))
                            << floor << " corner " << x << ", " << y << ", " << z;
        }
    }
}

TEST_F(Looks, AnAnimalHopsOncePerFiveEighthsOfASecondAndAHitShakesAndDiesDown) {
    // Seconds into the motion, at speed 1 and 2: the idle hop rises 0.14, leans 6 degrees and
    // squashes by 5 %, once every 0.625 s; the hit swings 18 degrees four times a second and
    // dies down over each second.
    struct Case {
        const char* motion;
        float speed;
        float seconds;
    };
    const float pi = 3.14159265f;
    // The cases take in a rising hop, one near its top and one just before landing, a doubled
    // speed, and a hit both in its first second and one second later.
    for (Case c : {Case{"Idle", 1, 0.16f}, Case{"Idle", 1, 0.3f}, Case{"Idle", 1, 0.62f},
                   Case{"Idle", 2, 0.16f}, Case{"Hit", 1, 0.06f}, Case{"Hit", 1, 1.06f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.motion << " at speed " << c.speed << ", " << c.seconds << " s");
        // The object's name selects the motion, so it has to be "Idle" or "Hit".
        auto& object = Make(c.motion);
        // Starting at height 1 shows that the hop is added to the object's own position and does
        // not replace it.
        object.GetTransform().SetLocalPosition({0, 1, 0});
        auto& motion = object.AddComponent<AnimalAnimator>();
        EXPECT_EQ(motion.m_speed, 1.0f);
        motion.m_speed = c.speed;
        Run(c.seconds);
        // Speed stretches the motion's own clock: 0.16 s at speed 2 must give the pose of 0.32 s
        // at speed 1.
        const float t = c.seconds * c.speed;
        const platform::Transform& pose = object.GetTransform();
        // For a turn about z alone the quaternion's z is the sine of half the angle, so twice its
        // arcsine gives the lean back.
        float lean = glm::degrees(2 * std::asin(pose.LocalRotation().z));
        if (std::string(c.motion) == "Hit") {
            EXPECT_EQ(pose.LocalPosition(), glm::vec3(0, 1, 0));
            // fmod restarts the decay each second and the swing repeats every quarter second, so
            // 0.06 s and 1.06 s expect the same lean, about 15 degrees.
            EXPECT_NEAR(lean, 18 * std::sin(t * 8 * pi) * std::exp(-3 * std::fmod(t, 1.0f)), 0.01f);
        } else {
            // One hop takes half a sine wave, so along goes from 0 at take-off to pi at landing.
            float along = pi * t / 0.625f;
            EXPECT_NEAR(pose.LocalPosition().y, 1 + 0.14f * std::abs(std::sin(along)), 1e-4f);
            EXPECT_NEAR(lean, 6 * std::sin(along), 0.01f);
            // Width and height change in opposite directions: on the ground x is 1.05 and y 0.95,
            // and at the top of the hop the two are swapped.
            EXPECT_NEAR(pose.LocalScale().x, 1 + 0.05f * std::cos(2 * along), 1e-4f);
            EXPECT_NEAR(pose.LocalScale().y, 1 - 0.05f * std::cos(2 * along), 1e-4f);
        }
        platform::Destroy(object);
        Frame();
    }
}

TEST_F(Looks, PartsATemplateLeavesUnsetTakeTheirDefaults) {
    // The cell starts black, so the white found later must come from the animal below it. In the
    // "named" part each list holds a different letter, so two lists read from the same key would
    // show up.
    auto prefab = platform::Prefab::Read("Prefab/Defaults", R"({"name": "Root", "children": [
        {"name": "cell", "components": [{"type": "MeshRenderer", "color": [0, 0, 0, 1]}],
         "children": [
            {"name": "animal", "components": [{"type": "TrapAnimalView"}, {"type": "CellSkin"}]}]},
        {"name": "named", "components": [{"type": "TrapAnimalView", "m_ind": 4,
            "m_aniName_1": ["a"], "m_aniName_2": ["b"], "m_aniName_3": ["c"],
            "m_aniName_4": ["d"], "m_aniName_5": ["e"], "m_aniName_6": ["f"]}]},
        {"name": "tower", "components": [{"type": "TrapGroupView"}]}]})",
                                         platform::ComponentRegistry::Global());
    // Value() is used next, so a template that fails to parse has to stop the test here with its
    // error.
    ASSERT_TRUE(prefab.Ok()) << prefab.Error();
    platform::GameObject& copy = platform::Instantiate(prefab.Value()->Root());
    const platform::Transform& root = copy.GetTransform();
    auto& animal = *root.Find("cell/animal")->GetGameObject().GetComponent<TrapAnimalView>();
    EXPECT_EQ(animal.m_ind, 0) << "the first kind";
    const std::vector<std::string> idleThenHit{"Idle", "Hit"};
    // Each of the six lists needs its own default, as any of them may be left unset.
    for (const auto* names : {&animal.m_aniName_1, &animal.m_aniName_2, &animal.m_aniName_3,
                              &animal.m_aniName_4, &animal.m_aniName_5, &animal.m_aniName_6})
        EXPECT_EQ(*names, idleThenHit);
    // An animal without a colour of its own paints its cell white as it comes.
    auto* mesh = root.Find("cell")->GetGameObject().GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(mesh->m_color, glm::vec4(1));
    // A template that names them gets its own.
    auto& named = *root.Find("named")->GetGameObject().GetComponent<TrapAnimalView>();
    EXPECT_EQ(named.m_ind, 4);
    EXPECT_EQ((std::vector<std::vector<std::string>>{named.m_aniName_1, named.m_aniName_2,
                                                     named.m_aniName_3, named.m_aniName_4,
                                                     named.m_aniName_5, named.m_aniName_6}),
              (std::vector<std::vector<std::string>>{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}}));
    EXPECT_EQ(root.Find("tower")->GetGameObject().GetComponent<TrapGroupView>()->m_trapInd, 0)
        << "the first row of towers";
}
