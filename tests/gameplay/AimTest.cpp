// A tap on a cell the player sees sends the ball into that cell, over the whole visible tower;
// while the finger rests the game shows where the ball will go and the group it would break.
#include "gameplay/GameFixture.h"
#include "gamescreen/ShotForce.h"
#include "gamescreen/ShotPath.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapView.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

using platform::GameObject;

namespace {

// The screen band a player taps the tower in: clear of the counters above and of the ball and
// boosters below (canvas units).
constexpr float kBandHalfWidth = 350.0f;
constexpr float kBandTop = 400.0f;
constexpr float kBandBottom = -360.0f;
constexpr float kTurns[] = {0.0f, 10.0f, 20.0f};

struct AimTest : GameTest {
    glm::vec2 ScreenSize() const { return glm::vec2(platform::Input::ScreenSize()); }
    float PixelsPerCanvasUnit() const { return ScreenSize().x / 720.0f; }

    // The pixel (from the bottom left) the world point is drawn at, or nothing behind the eye.
    std::optional<glm::vec2> PixelOf(glm::vec3 world) const {
        const auto* camera = screen->m_Camera->GetGameObject().GetComponent<platform::Camera>();
        glm::vec2 size = ScreenSize();
        glm::vec4 clip = camera->ViewProjection(size.x / size.y) * glm::vec4(world, 1.0f);
        if (clip.w <= 0.0f) return std::nullopt;
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * size;
    }
    glm::vec2 CanvasOf(glm::vec2 pixel) const {
        return (pixel - ScreenSize() * 0.5f) / PixelsPerCanvasUnit();
    }

    // The cell seen first along the line of sight to its own centre.
    bool Seen(TrapView& cell) const {
        shotpath::Box box;
        if (!shotpath::BoxOf(cell, box)) return false;
        glm::vec3 eye = screen->m_Camera->Position();
        return shotpath::FirstHit(*screen->m_trapBg, eye, box.centre - eye, 0.0f).cell == &cell;
    }

    struct Target {
        platform::Ref<TrapView> cell;
        glm::vec2 canvas;  // where its centre is drawn
        float depth;       // from the camera
    };
    // Every cell seen with its centre inside the band.
    std::vector<Target> SeenTargets() const {
        std::vector<Target> seen;
        glm::vec3 eye = screen->m_Camera->Position();
        for (TrapView* cell : shotpath::CellsUnder(*screen->m_trapBg)) {
            auto pixel = PixelOf(cell->GetTransform().Position());
            if (!pixel || cell->m_isDel || !Seen(*cell)) continue;
            glm::vec2 canvas = CanvasOf(*pixel);
            if (std::abs(canvas.x) > kBandHalfWidth || canvas.y > kBandTop ||
                canvas.y < kBandBottom)
                continue;
            seen.push_back({cell, canvas, glm::distance(eye, cell->GetTransform().Position())});
        }
        return seen;
    }

    // Fires at the cell's drawn centre with a ball of another colour, so that only the cell the
    // ball meets changes: its animal goes at the contact. The cell met, or null.
    TrapView* ShootAt(TrapView& target) {
        int colour = (target.m_colorInd + 1) % MainGameView::kColours;
        Loaded()->setColor(colour);
        screen->m_ballInd = colour;
        std::vector<platform::Ref<TrapView>> before;
        for (TrapView* cell : shotpath::CellsUnder(*screen->m_trapBg))
            if (cell->m_TrapAnimalView) before.push_back(cell);
        auto pixel = PixelOf(target.GetTransform().Position());
        if (!pixel) return nullptr;
        input.PushTap(*pixel);
        Frame();  // down
        Frame();  // up: the shot
        RunUntil([&] { return Flying() == 0 && !screen->m_isChange; }, 2.0f);
        TrapView* met = nullptr;
        for (const auto& cell : before)
            if (cell && !cell->m_TrapAnimalView) met = cell.Get();
        Run(0.6f);  // the recolouring, so the next shot finds the tower at rest
        return met;
    }
};

TEST_F(AimTest, ATapOnASeenCellSendsTheBallIntoThatCell) {
    int taps = 0, hits = 0;
    std::ostringstream misses;
    float nearest = 1e9f, farthest = 0;
    // The view turned by a third of a cell and by two, so the cells stand at other places; each
    // view on a fresh tower, as the shots recolour and loosen the cells they meet.
    for (float turn : kTurns) {
        PlayLevel(1);
        Game().m_ballNum = 1000;
        screen->m_cameraBg->SetLocalEulerAngles({0.0f, turn, 0.0f});
        Frame();
        for (const Target& target : SeenTargets()) {
            if (!target.cell) continue;
            ++taps;
            nearest = std::min(nearest, target.depth);
            farthest = std::max(farthest, target.depth);
            TrapView* met = ShootAt(*target.cell);
            if (met == target.cell.Get()) {
                ++hits;
                continue;
            }
            misses << "\n  view turned " << turn << ", tapped at (" << target.canvas.x << ", "
                   << target.canvas.y << "), " << target.depth
                   << " away: " << (met ? "hit another cell" : "hit nothing");
        }
    }
    std::printf("aim table: %d of %d taps hit, cells %.1f to %.1f units away\n", hits, taps,
                double(nearest), double(farthest));
    ASSERT_GE(taps, 20) << "the tower should fill the band";
    int targets = taps;
    EXPECT_GE(hits * 10, targets * 9) << misses.str();
    EXPECT_GT(farthest - nearest, 2.0f) << "near and far cells both in the table";
}

struct AimMarkTest : AimTest {
    using Kind = platform::InputEvent::Kind;
    void Push(Kind kind, glm::vec2 at) { input.PushFrame({{kind, at}}); }
    GameObject* Mark() const { return screen->m_aimPreview.Mark(); }
    bool MarkShown() const { return Mark() && Mark()->ActiveInHierarchy(); }
    std::vector<TrapView*> Outlined() const {
        std::vector<TrapView*> shown;
        for (TrapView* cell : shotpath::CellsUnder(*screen->m_trapBg))
            if (GameObject* outline = OutlineOf(*cell); outline && outline->ActiveSelf())
                shown.push_back(cell);
        return shown;
    }
    // A seen cell of the loaded ball's colour, with how many the ball would break there.
    std::optional<Target> SameColourTarget(std::size_t& group) const {
        for (const Target& t : SeenTargets()) {
            if (t.cell->m_colorInd != Loaded()->m_colorInd || !t.cell->m_isInit) continue;
            group = shotpath::GroupBroken(*t.cell, Loaded()->m_colorInd, false, false).size();
            return t;
        }
        return std::nullopt;
    }
    glm::vec2 PixelOfCell(const Target& t) const {
        return *PixelOf(t.cell->GetTransform().Position());
    }
};

TEST_F(AimMarkTest, ARestingFingerShowsWhereTheBallGoesAndTheGroupItBreaks) {
    PlayLevel(1);
    std::size_t group = 0;
    auto target = SameColourTarget(group);
    ASSERT_TRUE(target) << "no cell of the loaded colour in sight";
    ASSERT_GE(group, 2u) << "a group, not a lone cell";
    glm::vec2 at = PixelOfCell(*target);
    EXPECT_FALSE(MarkShown());
    Push(Kind::PointerDown, at);
    Frame();
    ASSERT_TRUE(MarkShown()) << "at once, in the frame the finger goes down";
    // Foreseen with the reach of the ball's own trigger, which makes the contact in flight.
    float trigger = 0;
    for (auto* sphere : Loaded()->GetGameObject().GetComponents<platform::SphereCollider>())
        if (sphere->IsTrigger()) trigger = sphere->Radius();
    EXPECT_EQ(trigger, shotpath::kBallReach);
    // On the cell's face, drawn where the finger is.
    shotpath::Box box;
    ASSERT_TRUE(shotpath::BoxOf(*target->cell, box));
    glm::vec3 markAt = Mark()->GetTransform().Position();
    EXPECT_LT(shotpath::Entry(box, markAt, glm::vec3(0, 0, 1), shotpath::kBallReach + 0.01f), 1e-3f)
        << "the mark touches the tapped cell";
    // Half a cell's width, with the ball's path coming from below the eye.
    EXPECT_LT(glm::distance(*PixelOf(markAt), at), 60.0f * PixelsPerCanvasUnit());
    std::vector<TrapView*> outlined = Outlined();
    EXPECT_EQ(outlined.size(), group);
    EXPECT_NE(std::find(outlined.begin(), outlined.end(), target->cell.Get()), outlined.end());
    for (TrapView* cell : outlined)
        EXPECT_EQ(cell->m_colorInd, Loaded()->m_colorInd);

    // Moving within the drag threshold keeps both; the release fires, and both go.
    Push(Kind::PointerMove, at + glm::vec2(MainGameView::kDragThreshold, 0));
    Frame();
    Frame();
    EXPECT_TRUE(MarkShown());
    int balls = Game().m_ballNum;
    Push(Kind::PointerUp, at + glm::vec2(MainGameView::kDragThreshold, 0));
    Frame();
    EXPECT_EQ(Game().m_ballNum, balls - 1) << "the release fired";
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(Outlined().empty());
}

TEST_F(AimMarkTest, ADragHidesTheMarkAndTheOutline) {
    PlayLevel(1);
    std::size_t group = 0;
    auto target = SameColourTarget(group);
    ASSERT_TRUE(target);
    glm::vec2 at = PixelOfCell(*target);
    Push(Kind::PointerDown, at);
    Frame();
    Frame();
    ASSERT_TRUE(MarkShown());
    ASSERT_FALSE(Outlined().empty());
    Push(Kind::PointerMove, at + glm::vec2(MainGameView::kDragThreshold + 1, 0));
    Frame();
    Frame();
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(Outlined().empty());
    // Still down after the drag: nothing comes back, and the release fires nothing.
    int balls = Game().m_ballNum;
    Frame();
    EXPECT_FALSE(MarkShown());
    Push(Kind::PointerUp, at + glm::vec2(MainGameView::kDragThreshold + 1, 0));
    Frame();
    EXPECT_EQ(Game().m_ballNum, balls);
}

TEST_F(AimMarkTest, ACellOfAnotherColourIsMarkedButNothingIsOutlined) {
    PlayLevel(1);
    for (const Target& t : SeenTargets()) {
        if (t.cell->m_colorInd == Loaded()->m_colorInd) continue;
        Push(Kind::PointerDown, PixelOfCell(t));
        Frame();
        Frame();
        EXPECT_TRUE(MarkShown());
        EXPECT_TRUE(Outlined().empty()) << "a plain ball only recolours it";
        return;
    }
    FAIL() << "no cell of another colour in sight";
}

TEST_F(AimMarkTest, TheMarkIsAWhiteRingRoundTheBallsLookAndAGoldFrameRimsEachCellsOuterFace) {
    PlayLevel(1);
    std::size_t group = 0;
    auto target = SameColourTarget(group);
    ASSERT_TRUE(target);
    Push(Kind::PointerDown, PixelOfCell(*target));
    Frame();
    ASSERT_TRUE(MarkShown());
    platform::Transform& mark = Mark()->GetTransform();
    auto mesh = [](platform::Transform& part) {
        return part.GetGameObject().GetComponent<platform::MeshRenderer>();
    };
    const glm::vec4 white{1.0f}, gold{1.0f, 0.8f, 0.1f, 1.0f};
    ASSERT_EQ(mark.ChildCount(), 2);
    platform::Transform& ring = mark.GetChild(0);
    platform::Transform& core = mark.GetChild(1);
    EXPECT_EQ(ring.GetGameObject().Name(), "ring");
    EXPECT_EQ(core.GetGameObject().Name(), "core");
    EXPECT_EQ(mesh(ring)->m_mesh.kind, platform::MeshKind::Cylinder);
    EXPECT_EQ(mesh(ring)->m_mesh.size, glm::vec3(1.5f, 0.04f, 1.5f));
    EXPECT_EQ(mesh(ring)->m_color, white);
    EXPECT_EQ(ring.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(mesh(core)->m_mesh.kind, platform::MeshKind::Cylinder);
    EXPECT_EQ(mesh(core)->m_mesh.size, glm::vec3(0.9f, 0.04f, 0.9f));
    EXPECT_EQ(mesh(core)->m_texture, Loaded()->m_MeshRenderer->TexturePath());
    EXPECT_EQ(mesh(core)->m_textureOffset, Loaded()->m_MeshRenderer->TextureOffset());
    EXPECT_EQ(core.LocalPosition(), glm::vec3(0.0f, -0.05f, 0.0f));
    // The discs face the eye, the ball's look just in front of the ring.
    glm::vec3 eye = screen->m_Camera->Position();
    glm::vec3 away = mark.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(glm::dot(away, glm::normalize(mark.Position() - eye)), 0.9f);
    EXPECT_NEAR(glm::distance(eye, ring.Position()) - glm::distance(eye, core.Position()), 0.05f,
                0.01f);

    std::vector<TrapView*> outlined = Outlined();
    ASSERT_EQ(outlined.size(), group);
    constexpr float kThick = 0.24f;
    for (TrapView* cell : outlined) {
        const platform::MeshShape& wedge =
            cell->GetGameObject().GetComponent<platform::MeshRenderer>()->m_mesh;
        // Measured from the tower's axis, which lies the wedge's radius behind the cell.
        const glm::vec3 axis{0.0f, 0.0f, -wedge.radius};
        const float rim = wedge.radius + wedge.size.z * 0.5f + kThick * 0.5f;
        const float half = wedge.size.y * 0.5f;
        platform::Transform& frame = OutlineOf(*cell)->GetTransform();
        ASSERT_EQ(frame.ChildCount(), 4);
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i) {
            platform::Transform& part = frame.GetChild(i);
            names.push_back(part.GetGameObject().Name());
            EXPECT_EQ(mesh(part)->m_color, gold);
        }
        EXPECT_THAT(names, testing::ElementsAre("arc", "arc", "bar", "bar"));
        for (int i = 0; i < 2; ++i) {
            platform::Transform& arc = frame.GetChild(i);
            const platform::MeshShape& shape = mesh(arc)->m_mesh;
            EXPECT_EQ(shape.kind, platform::MeshKind::Wedge);
            EXPECT_EQ(shape.size.y, kThick);
            EXPECT_EQ(shape.size.z, kThick);
            EXPECT_FLOAT_EQ(shape.radius, rim);
            EXPECT_EQ(shape.angle, wedge.angle);
            glm::vec3 at = arc.LocalPosition();
            EXPECT_FLOAT_EQ(at.y, i == 0 ? half : -half) << "top, then bottom edge";
            EXPECT_NEAR(at.z - shape.radius, axis.z, 1e-4f) << "round the tower's own axis";
            EXPECT_EQ(at.x, 0.0f);
        }
        for (int i = 2; i < 4; ++i) {
            platform::Transform& bar = frame.GetChild(i);
            const platform::MeshShape& shape = mesh(bar)->m_mesh;
            EXPECT_EQ(shape.kind, platform::MeshKind::Box);
            EXPECT_EQ(shape.size, glm::vec3(kThick, wedge.size.y + kThick, kThick));
            glm::vec3 out = bar.LocalPosition() - axis;
            EXPECT_EQ(out.y, 0.0f);
            EXPECT_NEAR(glm::length(out), rim, 1e-4f);
            float side = glm::degrees(std::atan2(out.x, out.z));
            EXPECT_NEAR(side, (i == 2 ? -0.5f : 0.5f) * wedge.angle, 1e-3f) << "left, then right";
            glm::vec3 facing = bar.LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
            EXPECT_NEAR(glm::dot(facing, glm::normalize(out)), 1.0f, 1e-5f) << "square to the rim";
        }
    }
}

}  // namespace
