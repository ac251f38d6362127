// The game drawn in a window under Xvfb: level 1's screenshot shows the tower's colours in the
// middle of the picture and the HUD's texts where the scene puts them.
#include "support/GameProcess.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Chroma;
using testing_support::FindOnPath;
using testing_support::GameRun;
using testing_support::Picture;
using testing_support::RunGame;
using testing_support::TempFolder;

nlohmann::json ReadJson(const std::string& resource) {
    std::ifstream file(std::string(CT_SOURCE_DIR "/resources/") + resource);
    return nlohmann::json::parse(file);
}

glm::vec3 Rgb(const nlohmann::json& colour) {
    return {colour.at(0).get<float>(), colour.at(1).get<float>(), colour.at(2).get<float>()};
}

// Where a text of the scene sits on the 720 x 1280 canvas, in pixels from the top left, and its
// colour.
struct SceneText {
    glm::vec2 pixel{360, 640};
    glm::vec3 colour{1, 1, 1};
};

SceneText FindText(const nlohmann::json& scene, const std::string& path) {
    SceneText found;
    const nlohmann::json* level = &scene.at("objects");
    std::istringstream names(path);
    bool canvas = true;  // the canvas's own transform does not count
    for (std::string name; std::getline(names, name, '/');) {
        const nlohmann::json* next = nullptr;
        for (const auto& node : *level)
            if (node.value("name", "") == name) next = &node;
        EXPECT_TRUE(next) << path << ": no " << name;
        if (!next) return found;
        if (!canvas && next->contains("transform") && next->at("transform").contains("position")) {
            const auto& p = next->at("transform").at("position");
            found.pixel += glm::vec2(p.at(0).get<float>(), -p.at(1).get<float>());
        }
        canvas = false;
        for (const auto& component : next->value("components", nlohmann::json::array()))
            if (component.at("type") == "Text" && component.contains("color"))
                found.colour = Rgb(component.at("color"));
        level = &(*next)["children"];
    }
    return found;
}

// The game in a 720 x 1280 window under Xvfb, its frame after `frames` frames saved as name.
fs::path Shoot(const TempFolder& scratch, const std::string& name, std::vector<std::string> args,
               int frames) {
    std::optional<fs::path> xvfb = FindOnPath("xvfb-run");
    const fs::path shot = scratch.Path() / name;
    args.insert(args.end(),
                {"--seed", "7", "--screenshot", shot.string(), "--frames", std::to_string(frames)});
    GameRun run = RunGame(args, scratch, {{"SDL_AUDIODRIVER", "dummy"}},
                          {xvfb->string(), "-a", "-s", "-screen 0 720x1280x24"});
    EXPECT_EQ(run.status, 0) << run.err;
    return shot;
}

// Mean brightness of a box of the picture.
float Brightness(const Picture& picture, glm::ivec2 low, glm::ivec2 high) {
    float sum = 0;
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            sum += glm::dot(picture.At(x, y), glm::vec3(1.0f / 3));
    return sum / float((high.x - low.x) * (high.y - low.y));
}

TEST(Screenshot, LevelOneShowsTheTowersColoursAndTheHudTexts) {
    if (!FindOnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    const std::string data = (scratch.Path() / "data").string();
    // A new player's first build shows the drag hints' spotlight; the second build does not.
    Picture picture(Shoot(scratch, "level1.png", {"--start-level", "1", "--data-dir", data}, 90));
    Picture plain(Shoot(scratch, "again.png", {"--start-level", "1", "--data-dir", data}, 90));
    ASSERT_TRUE(picture.Loaded());
    ASSERT_TRUE(plain.Loaded());
    ASSERT_EQ(picture.Width(), 720);
    ASSERT_EQ(picture.Height(), 1280);

    std::set<int> shades;
    for (int y = 0; y < 1280; y += 4)
        for (int x = 0; x < 720; x += 4) {
            glm::ivec3 q = glm::ivec3(picture.At(x, y) * 31.0f);
            shades.insert(q.r * 1024 + q.g * 32 + q.b);
        }
    EXPECT_GT(shades.size(), 300u) << "the picture is blank or nearly so";

    // At least two of the six cell colours fill a good part of the middle of the picture.
    const glm::ivec2 middle{360, 640}, half{200, 300};
    int present = 0;
    for (const char* animal : {"TrapA", "TrapB", "TrapC", "TrapD", "TrapE", "TrapF"}) {
        auto prefab = ReadJson(std::string("Prefab/MainGame/") + animal + ".prefab");
        glm::vec3 skin{0};
        for (const auto& component : prefab.at("components"))
            if (component.at("type") == "CellSkin") skin = Rgb(component.at("color"));
        int near = picture.Count(middle, half, [&](glm::vec3 c) {
            return glm::length(Chroma(c) - Chroma(skin)) < 0.12f;
        });
        if (near > 4 * half.x * half.y / 50) ++present;
    }
    EXPECT_GE(present, 2);

    // The HUD's texts: each one's colour where the scene puts it.
    auto scene = ReadJson("Scenes/MainGame.scene");
    for (const char* text :
         {"Canvas/MainGameView/Top/lvBg/nowLvTxt", "Canvas/MainGameView/Top/score/missscoreTxt",
          "Canvas/MainGameView/Bottom/ballNumTxt"}) {
        SceneText at = FindText(scene, text);
        int inked = picture.Count(glm::ivec2(at.pixel), {60, 30},
                                  [&](glm::vec3 c) { return glm::length(c - at.colour) < 0.1f; });
        EXPECT_GE(inked, 40) << text << " at " << at.pixel.x << ", " << at.pixel.y;
    }

    // The spotlight against the same frame without it, row by row down the middle column: dark
    // well above the hole, clear inside it, and between the two a rim that fades over some
    // twenty rows or more, not a cut. The HUD's panels lie over it, undimmed.
    auto dimming = [&](int y) {
        glm::ivec2 low{330, y - 2}, high{390, y + 2};
        return Brightness(picture, low, high) / Brightness(plain, low, high);
    };
    const int holeTop = 640 - (-90 + 520 / 2);  // the touch zone's top edge, in pixels
    EXPECT_LT(dimming(holeTop - 150), 0.6f) << "above the hole";
    EXPECT_GT(dimming(holeTop + 20), 0.95f) << "inside the hole";
    int rim = 0;
    for (int y = holeTop - 150; y < holeTop + 20; ++y)
        rim += dimming(y) > 0.55f && dimming(y) < 0.9f ? 1 : 0;
    EXPECT_GE(rim, 20) << "rows of the spotlight's rim";
    SceneText score = FindText(scene, "Canvas/MainGameView/Top/score/missscoreTxt");
    glm::ivec2 at(score.pixel);
    EXPECT_GT(Brightness(picture, at - glm::ivec2(60, 25), at + glm::ivec2(60, 25)) /
                  Brightness(plain, at - glm::ivec2(60, 25), at + glm::ivec2(60, 25)),
              0.95f)
        << "the score panel is dimmed";
}

TEST(Screenshot, ARestingFingerShowsTheAimMarkAndTheGroupOutlinedADragNoOutline) {
    if (!FindOnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    // Seed 7's level 1 for a new player loads a bunny ball; a bunny cell's group stands left of
    // the middle. The finger goes down at 1.5 s and stays down for 3 s, resting or sliding 100 px
    // a second; the frame is 0.67 s later.
    const glm::ivec2 finger{360 - 95, 640 - 60};
    auto hold = [&](const std::string& name, int dx) {
        const fs::path script = scratch.Path() / (name + ".txt");
        std::ofstream(script) << "at 1.5 drag -95 60 " << -95 + dx << " 60 3\n";
        return Shoot(scratch, name + ".png",
                     {"--start-level", "1", "--input", script.string(), "--data-dir",
                      (scratch.Path() / name).string()},
                     130);
    };
    Picture plain(Shoot(scratch, "plain.png",
                        {"--start-level", "1", "--data-dir", (scratch.Path() / "plain").string()},
                        130));
    Picture resting(hold("resting", 0));
    Picture dragged(hold("dragged", 300));
    ASSERT_TRUE(plain.Loaded() && resting.Loaded() && dragged.Loaded());
    auto white = [](glm::vec3 c) { return std::min({c.r, c.g, c.b}) > 0.93f; };
    // The outline's gold, lit or shaded: none of the six colours has its hue.
    auto frame = [](glm::vec3 c) {
        return c.r > 0.5f && c.g > 0.7f * c.r && c.g < 0.9f * c.r && c.b < 0.3f * c.r;
    };
    // The tower between the counters and the boosters.
    const glm::ivec2 mark{50, 60}, tower{300, 350};
    int ring = resting.Count(finger, mark, white) - plain.Count(finger, mark, white);
    EXPECT_GE(ring, 150) << "the aim mark's ring under the finger";
    EXPECT_GE(resting.Count({360, 640}, tower, frame), 400) << "the group's outline";
    EXPECT_LT(plain.Count({360, 640}, tower, frame), 100);
    EXPECT_LT(dragged.Count({360, 640}, tower, frame), 100) << "a drag hides the outline";
}

TEST(Screenshot, TheFailScreensOfferShowsTheLevelsCounters) {
    if (!FindOnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    // Every ball over the tower, one each 0.4 s: out of balls after about 7 s, then the 3 s
    // countdown; the frame is in the revive offer's five seconds.
    const fs::path script = scratch.Path() / "sky.txt";
    {
        std::ofstream out(script);
        for (int shot = 0; shot < 25; ++shot)
            out << "at " << 1.0 + 0.4 * shot << " tap -360 640\n";
    }
    Picture picture(Shoot(scratch, "fail.png",
                          {"--start-level", "1", "--input", script.string(), "--data-dir",
                           (scratch.Path() / "data").string()},
                          660));
    ASSERT_TRUE(picture.Loaded());
    auto scene = ReadJson("Scenes/MainGame.scene");
    SceneText title = FindText(scene, "Canvas/FailView/Body/title/face");
    EXPECT_GE(picture.Count(glm::ivec2(title.pixel), {200, 30},
                            [&](glm::vec3 c) { return glm::length(c - title.colour) < 0.1f; }),
              200)
        << "no fail screen";
    // The revive button is green; the booster button that takes its place later is orange.
    SceneText revive = FindText(scene, "Canvas/FailView/Body/saveBtn/Label");
    EXPECT_GE(picture.Count(glm::ivec2(revive.pixel), {200, 40},
                            [](glm::vec3 c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; }),
              4000)
        << "the revive offer is over";
    // Level 1's two colours stand 100 apart about the middle, their texts in ink or, reached, in
    // green; no third one.
    SceneText count = FindText(scene, "Canvas/FailView/Body/counters/counter1/num");
    const glm::vec3 reached{0.2f, 0.62f, 0.2f};
    auto inked = [&](int x) {
        return picture.Count({x, int(count.pixel.y)}, {44, 14}, [&](glm::vec3 c) {
            return glm::length(c - count.colour) < 0.12f || glm::length(c - reached) < 0.12f;
        });
    };
    EXPECT_GE(inked(360 - 50), 40) << "the first colour's counter";
    EXPECT_GE(inked(360 + 50), 40) << "the second colour's counter";
    EXPECT_LT(inked(360 - 150), 5) << "a third counter";
    EXPECT_LT(inked(360 + 150), 5) << "a third counter";
}

TEST(Screenshot, TheSettingsButtonsDrawTheirOnAndOffStates) {
    if (!FindOnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    // The menu's settings opened, then vibration switched off; sound stays on.
    const fs::path script = scratch.Path() / "settings.txt";
    std::ofstream(script) << "at 3.5 tap -285 560\nat 4.0 tap -280 400\n";
    Picture picture(
        Shoot(scratch, "settings.png",
              {"--input", script.string(), "--data-dir", (scratch.Path() / "data").string()}, 280));
    ASSERT_TRUE(picture.Loaded());
    auto scene = ReadJson("Scenes/MainGame.scene");
    auto marked = [&](const char* button, auto test) {
        SceneText mark = FindText(scene, std::string("Canvas/MenuBar/sysBtnBg/") + button);
        return picture.Count(glm::ivec2(mark.pixel), {12, 12}, test);
    };
    auto red = [](glm::vec3 c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; };
    auto green = [](glm::vec3 c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
    EXPECT_GE(marked("sharkBtn/onMark", red), 150) << "vibration off: a red cross";
    EXPECT_LT(marked("sharkBtn/onMark", green), 20) << "vibration off: no green tick";
    EXPECT_GE(marked("soundBtn/onMark", green), 150) << "sound on: a green tick";
    EXPECT_LT(marked("soundBtn/onMark", red), 20) << "sound on: no red cross";
}

}  // namespace
