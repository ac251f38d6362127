// The game drawn in a window under Xvfb: level 1's screenshot shows the tower's colours in the
// middle of the picture and the HUD's texts where the scene puts them.
#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stb_image.h>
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
using testing_support::FindOnPath;
using testing_support::GameRun;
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

class Picture {
public:
    explicit Picture(const fs::path& file) {
        m_pixels = stbi_load(file.string().c_str(), &m_width, &m_height, nullptr, 3);
    }
    ~Picture() { stbi_image_free(m_pixels); }
    bool Loaded() const { return m_pixels != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    glm::vec3 At(int x, int y) const {
        const unsigned char* p = m_pixels + (std::size_t(y) * std::size_t(m_width) + x) * 3;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // Pixels in the box (centre, half size) passing the test.
    template <class Test>
    int Count(glm::ivec2 centre, glm::ivec2 half, Test test) const {
        int count = 0;
        for (int y = std::max(0, centre.y - half.y); y < std::min(m_height, centre.y + half.y); ++y)
            for (int x = std::max(0, centre.x - half.x); x < std::min(m_width, centre.x + half.x);
                 ++x)
                count += test(At(x, y)) ? 1 : 0;
        return count;
    }

private:
    unsigned char* m_pixels = nullptr;
    int m_width = 0, m_height = 0;
};

// The hue of a colour whatever the light on it: the channels over the brightest one.
glm::vec3 Chroma(glm::vec3 c) {
    float top = std::max({c.r, c.g, c.b});
    return top > 0.05f ? c / top : glm::vec3(0);
}

TEST(Screenshot, LevelOneShowsTheTowersColoursAndTheHudTexts) {
    std::optional<fs::path> xvfb = FindOnPath("xvfb-run");
    if (!xvfb) GTEST_SKIP() << "xvfb-run is missing (scripts/install-deps installs it)";
    TempFolder scratch;
    const fs::path shot = scratch.Path() / "level1.png";
    GameRun run = RunGame({"--start-level", "1", "--seed", "7", "--screenshot", shot.string(),
                           "--frames", "90", "--data-dir", (scratch.Path() / "data").string()},
                          scratch, {{"SDL_AUDIODRIVER", "dummy"}},
                          {xvfb->string(), "-a", "-s", "-screen 0 720x1280x24"});
    ASSERT_EQ(run.status, 0) << run.err;
    Picture picture(shot);
    ASSERT_TRUE(picture.Loaded());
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
}

}  // namespace
