// Each sample's picture, drawn in a window under Xvfb, shows what the sample is for: the tower in
// its cells' colours, every ease's marker on its curve where the sweep has got, and the dialogs
// and switches where the gallery lays them out.
#include "SandboxRun.h"
#include "support/Picture.h"

#include "platform/tween/Ease.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using sandbox_testing::ShootSample;
using testing_support::Chroma;
using testing_support::FindOnPath;
using testing_support::Picture;
using testing_support::TempFolder;

// A canvas point (origin at the centre, y up) as a pixel of the 720 x 1280 picture.
glm::vec2 Pixel(glm::vec2 canvas) {
    return {360.0f + canvas.x, 640.0f - canvas.y};
}

TEST(SampleShots, EveryEasesMarkerSitsOnItsCurveWhereTheSweepHasGot) {
    if (!FindOnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps)";
    // The sweep takes 2 s: after 36 frames of 1/60 s it is 0.3 of the way, after 84, 0.7. Two
    // moments, as the In curves lie close together early and the Out curves late.
    struct Case {
        int frames;
        float t;
    };
    const Case cases[] = {{36, 0.3f}, {84, 0.7f}};
    const glm::vec3 orange{1.0f, 0.35f, 0.15f};
    auto marker = [&](glm::vec3 c) { return glm::length(c - orange) < 0.15f; };
    constexpr int kEases = static_cast<int>(platform::Ease::InOutBounce) + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        TempFolder scratch;
        Picture picture(ShootSample(scratch, "eases", c.frames));
        ASSERT_TRUE(picture.Loaded());
        // Panels of 180 x 160, four a row from the top left, in the order of the enum; the
        // one after the last is empty.
        for (int i = 0; i <= kEases; ++i) {
            SCOPED_TRACE(i);
            const glm::vec2 centre{-270.0f + 180.0f * float(i % 4), 560.0f - 160.0f * float(i / 4)};
            const glm::ivec2 box(Pixel(centre));
            glm::vec2 sum{0.0f};
            int count = 0;
            for (int y = box.y - 80; y < box.y + 80; ++y)
                for (int x = box.x - 90; x < box.x + 90; ++x)
                    if (marker(picture.At(x, y))) {
                        sum += glm::vec2(x, y) + 0.5f;
                        ++count;
                    }
            if (i == kEases) {
                EXPECT_EQ(count, 0) << "a marker past the last ease";
                continue;
            }
            ASSERT_GE(count, 150) << "no marker";
            const glm::vec2 at = sum / float(count);
            const float t = (at.x - Pixel(centre + glm::vec2(-70.0f, 0.0f)).x) / 140.0f;
            EXPECT_NEAR(t, c.t, 0.015f) << "across";
            const float value = platform::Evaluate(static_cast<platform::Ease>(i), t);
            EXPECT_NEAR(at.y, Pixel(centre + glm::vec2(0.0f, -48.0f + 70.0f * value)).y, 2.5f)
                << "up";
        }
    }
}

// The cells' colours, from the animals' templates.
std::vector<glm::vec3> CellColours() {
    std::vector<glm::vec3> colours;
    for (const char* animal : {"TrapA", "TrapB", "TrapC", "TrapD", "TrapE", "TrapF"}) {
        std::ifstream file(std::string(CT_SOURCE_DIR "/resources/Prefab/MainGame/") + animal +
                           ".prefab");
        const nlohmann::json prefab = nlohmann::json::parse(file);
        for (const auto& component : prefab.at("components"))
            if (component.at("type") == "CellSkin") {
                const auto& rgb = component.at("color");
                colours.emplace_back(rgb.at(0).get<float>(), rgb.at(1).get<float>(),
                                     rgb.at(2).get<float>());
            }
    }
    return colours;
}

// Standing still or turned by a drag, the tower fills the middle in four of the six colours
// (level 16 draws four). A drag across half the screen turns the view half round, to the tower's
// other side; across the whole screen, once round, back to where it was.
TEST(SampleShots, TheTowerFillsTheMiddleInItsCellsColoursAndADragTurnsTheView) {
    if (!FindOnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps)";
    const std::vector<glm::vec3> colours = CellColours();
    ASSERT_EQ(colours.size(), 6u);
    const glm::ivec2 middle{360, 640}, half{220, 560};
    auto check = [&](const Picture& picture) {
        ASSERT_TRUE(picture.Loaded());
        ASSERT_EQ(picture.Width(), 720);
        ASSERT_EQ(picture.Height(), 1280);
        int present = 0;
        for (glm::vec3 skin : colours) {
            int near = picture.Count(middle, half, [&](glm::vec3 c) {
                return glm::length(Chroma(c) - Chroma(skin)) < 0.12f;
            });
            if (near > 4 * half.x * half.y / 30) ++present;
        }
        EXPECT_EQ(present, 4);
    };
    TempFolder scratch;
    Picture still(ShootSample(scratch, "tower", 60));
    check(still);
    struct Case {
        const char* drag;
        bool sameAsStill;
    };
    const Case cases[] = {
        {"at 0.25 drag -180 0 180 0 0.5\n", false},
        {"at 0.25 drag -360 0 360 0 0.5\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        TempFolder dragged;
        dragged.Write("drag.txt", c.drag);
        Picture turned(
            ShootSample(dragged, "tower", 60, {"--input", (dragged.Path() / "drag.txt").string()}));
        check(turned);
        int changed = 0;
        for (int y = middle.y - half.y; y < middle.y + half.y; y += 2)
            for (int x = middle.x - half.x; x < middle.x + half.x; x += 2)
                changed += glm::length(still.At(x, y) - turned.At(x, y)) > 0.1f ? 1 : 0;
        if (c.sameAsStill)
            EXPECT_LT(changed, half.x * half.y / 50);
        else
            EXPECT_GT(changed, half.x * half.y / 3);
    }
}

TEST(SampleShots, TheWidgetsStandWhereLaidOutAndTheSwitchesShowBothStates) {
    if (!FindOnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps)";
    TempFolder scratch;
    Picture picture(ShootSample(scratch, "widgets", 30));
    ASSERT_TRUE(picture.Loaded());
    const glm::vec3 background{0.35f, 0.55f, 0.78f};
    auto plain = [&](glm::vec3 c) { return glm::length(c - background) < 0.05f; };
    // The middle of each piece, in canvas units, and a box inside it.
    struct Piece {
        const char* name;
        glm::vec2 at;
        glm::ivec2 half;
    };
    const Piece pieces[] = {
        {"win", {-240, 420}, {60, 60}},        {"fail", {0, 420}, {60, 60}},
        {"shop", {240, 420}, {60, 60}},        {"rating", {-240, 110}, {60, 40}},
        {"pause", {0, 110}, {60, 40}},         {"tips", {240, 110}, {60, 30}},
        {"message", {-240, -190}, {60, 40}},   {"start", {90, -140}, {60, 20}},
        {"settings", {-30, -280}, {20, 20}},   {"shop button", {90, -280}, {20, 20}},
        {"rate", {210, -280}, {20, 20}},       {"switches on", {-240, -490}, {50, 30}},
        {"switches off", {0, -490}, {50, 30}}, {"bomb", {190, -440}, {15, 15}},
        {"colour", {290, -440}, {15, 15}},     {"back", {190, -560}, {12, 12}},
        {"swap", {290, -560}, {12, 12}},
    };
    for (const Piece& piece : pieces) {
        const int area = 4 * piece.half.x * piece.half.y;
        EXPECT_LT(picture.Count(glm::ivec2(Pixel(piece.at)), piece.half, plain), area / 10)
            << piece.name;
    }
    EXPECT_GT(picture.Count({360, 640}, {360, 640}, plain), 720 * 1280 / 4) << "the background";
    // Each switch's mark, 0.8 of its place in the scene (the button's plus the mark's) from
    // the middle of its piece: on, a green tick; off, a red cross.
    auto red = [](glm::vec3 c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; };
    auto green = [](glm::vec3 c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
    struct Mark {
        const char* name;
        glm::vec2 at;
        bool on;
    };
    const Mark marks[] = {
        {"vibration on", {-240 + 0.8f * (-55 + 30), -490 + 0.8f * (10 + 32)}, true},
        {"sound on", {-240 + 0.8f * (55 + 30), -490 + 0.8f * (10 + 32)}, true},
        {"vibration off", {0.8f * (-55 + 30), -490 + 0.8f * (10 + 32)}, false},
        {"sound off", {0.8f * (55 + 30), -490 + 0.8f * (10 + 32)}, false},
    };
    for (const Mark& mark : marks) {
        const glm::ivec2 at(Pixel(mark.at));
        EXPECT_GE(picture.Count(at, {10, 10}, mark.on ? green : red), 100) << mark.name;
        EXPECT_LT(picture.Count(at, {10, 10}, mark.on ? red : green), 15) << mark.name;
    }
}

// A finger held on the start button shrinks it to 0.92 of its laid-out size, as in the game (an
// area of 0.85); lifted, it is back to that size, neither grown to the game's own nor shrunk.
TEST(SampleShots, AHeldButtonShrinksFromItsLaidOutSizeAndComesBack) {
    if (!FindOnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps)";
    struct Case {
        const char* name;
        const char* script;  // null: no finger
        float low, high;     // the green area against the untouched button's
    };
    const Case cases[] = {
        {"untouched", nullptr, 1.0f, 1.0f},
        {"held", "at 0.25 drag 90 -140 90 -140 2\n", 0.80f, 0.90f},
        {"lifted", "at 0.25 tap 90 -140\n", 0.98f, 1.02f},
    };
    auto green = [](glm::vec3 c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
    const glm::ivec2 start(Pixel({90, -140}));
    int untouched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder scratch;
        std::vector<std::string> more;
        if (c.script) {
            scratch.Write("finger.txt", c.script);
            more = {"--input", (scratch.Path() / "finger.txt").string()};
        }
        Picture picture(ShootSample(scratch, "widgets", 30, more));
        ASSERT_TRUE(picture.Loaded());
        const int area = picture.Count(start, {150, 60}, green);
        if (!c.script) {
            untouched = area;
            EXPECT_GE(area, 15000) << "the start button's green";
            continue;
        }
        EXPECT_GE(float(area) / float(untouched), c.low);
        EXPECT_LE(float(area) / float(untouched), c.high);
    }
}

}  // namespace
