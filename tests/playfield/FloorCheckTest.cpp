/*
 * Checks the validation of floor templates and what a tower does when one fails.
 * FloorTemplateFault judges a single floor object and FloorTemplatesFault a list of template
 * names; both return a text naming the fault, or an empty one when the floor will do. Hand-built
 * floors probe the limits of the geometry, and EmptyFloorResources swaps in a bad template file so
 * that BuildTower meets it through normal loading.
 */
#include "PlayfieldFixture.h"

#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "playfield/FloorCheck.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapViewfw.h"
#include "rules/AppConst.h"
#include "support/TempFolder.h"

#include <filesystem>

using FloorChecks = PlayfieldTest;

namespace {

// A floor object with `count` cells side by side, `apart` units from centre to centre, each with
// a sensor of the given size (none when its size is zero).
platform::GameObject& MakeFloor(PlayfieldTest& test, int count, float apart, glm::vec3 sensor) {
    platform::GameObject& floor = test.Make("floor");
    for (int i = 0; i < count; ++i) {
        // The index in the name matters, as the expected fault texts refer to trap0 and trap12.
        platform::GameObject& cell = test.Make("trap" + std::to_string(i), &floor);
        cell.GetTransform().SetLocalPosition({apart * float(i), 0.0f, 0.0f});
        cell.AddComponent<TrapView>();
        // Only an all-zero size leaves the sensor out. A flat one such as {3, 4.4, 0} is still
        // built, so the check itself has to reject it.
        if (sensor == glm::vec3(0.0f)) continue;
        platform::GameObject& part = test.Make("wallfw", &cell);
        auto& box = part.AddComponent<platform::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(sensor);
        part.AddComponent<TrapViewfw>();
    }
    return floor;
}

}  // namespace

TEST_F(FloorChecks, EveryShippedFloorTemplatePasses) {
    for (const TrapInfo& row : AppConst::m_TrapInfo) {
        SCOPED_TRACE(row.m_name);
        EXPECT_EQ(FloorTemplatesFault(TowerLayout::SplitFloorNames(row.m_name)), "");
    }
    // The bad name stands between two good ones, and the fault mentions only that one.
    EXPECT_EQ(FloorTemplatesFault({"trapGroupB", "trapGroupZ", "trapGroupC"}),
              "trapGroupZ: it cannot be loaded");
}

TEST_F(FloorChecks, AFloorWithoutCellsOrWithSensorsReachingNothingIsNamed) {
    struct Case {
        const char* what;
        int count;
        float apart;
        glm::vec3 sensor;
        const char* fault;
    };
    // Cells stand 3 apart, so sensors 3 wide just meet (1.5 + 1.5) and pass, while 2.9 leaves a
    // gap of 0.1 and fails. Sensors 1 wide cannot meet sideways, but a height of 4.6 is enough to
    // reach a neighbouring floor, which 4.4 is not.
    const Case cases[] = {
        {"no cell", 0, 3.0f, {3.0f, 4.9f, 2.0f}, "it holds no cell"},
        {"no sensor", 12, 3.0f, {0.0f, 0.0f, 0.0f}, "cell trap0 has no neighbour sensor"},
        {"sensors short of each other",
         12,
         3.0f,
         {2.9f, 4.4f, 2.0f},
         "the neighbour sensor of cell trap0 reaches no other cell"},
        {"sensors just touching", 12, 3.0f, {3.0f, 4.4f, 2.0f}, ""},
        {"small sensors just touching", 12, 1.5f, {1.5f, 1.5f, 1.5f}, ""},
        {"flat sensors", 12, 3.0f, {3.0f, 4.4f, 0.0f}, "cell trap0 has no neighbour sensor"},
        {"sensors taller than a floor", 12, 3.0f, {1.0f, 4.6f, 2.0f}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::GameObject& floor = MakeFloor(*this, c.count, c.apart, c.sensor);
        EXPECT_EQ(FloorTemplateFault(floor), c.fault);
        platform::Destroy(floor);
        Frame();
    }
    // A cell the template keeps switched off is checked too.
    platform::GameObject& floor = MakeFloor(*this, 12, 3.0f, {3.0f, 4.4f, 2.0f});
    // The other twelve cells match the passing "just touching" case, so the fault can come only
    // from this inactive one.
    platform::GameObject& off = Make("trap12", &floor);
    off.AddComponent<TrapView>();
    off.SetActive(false);
    EXPECT_EQ(FloorTemplateFault(floor), "cell trap12 has no neighbour sensor");
}

// The shipped resources, but for one floor template that holds no cell; back to the shipped ones
// when it goes.
class EmptyFloorResources {
public:
    explicit EmptyFloorResources(const std::string& floor) {
        namespace fs = std::filesystem;
        const fs::path& root = m_root.Path();
        // Only the folders on the way to the replaced file are real; everything beside them is a
        // link to the shipped resources.
        fs::create_directories(root / "Prefab" / "MainGame");
        for (const auto& entry : fs::directory_iterator(m_shipped))
            if (entry.path().filename() != "Prefab")
                fs::create_directory_symlink(entry, root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(m_shipped / "Prefab"))
            if (entry.path().filename() != "MainGame")
                fs::create_directory_symlink(entry, root / "Prefab" / entry.path().filename());
        // The replaced template must not be linked, or the Write below would go through the link
        // into the shipped file.
        for (const auto& entry : fs::directory_iterator(m_shipped / "Prefab" / "MainGame"))
            if (entry.path().filename() != floor + ".prefab")
                fs::create_symlink(entry, root / "Prefab" / "MainGame" / entry.path().filename());
        m_root.Write("Prefab/MainGame/" + floor + ".prefab",
                     R"({"name": ")" + floor + R"(", "components": [{"type": "TrapfloorView"}]})");
        platform::SetResourceRoot(root);
        // Prefabs loaded earlier would otherwise still be served from the cache in place of those
        // under the new root.
        platform::Resources::Clear();
    }
    ~EmptyFloorResources() {
        // The destructor's body runs before the members are destroyed, so the root points back to
        // the shipped files before the temporary folder goes.
        platform::SetResourceRoot(m_shipped);
        platform::Resources::Clear();
    }

private:
    testing_support::TempFolder m_root;
    const std::filesystem::path m_shipped = testing_support::kShippedResources;
};

TEST_F(FloorChecks, ATowerRowWithABadFloorIsRefusedByNameAndTheFirstRowBuilds) {
    EmptyFloorResources resources("trapGroupG");
    platform::LogCapture log;
    // Row 3 uses trapGroupG, so the build falls back to row 0, and m_trapInd must then show the
    // row really used.
    BuildTower(5, 3);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"tower template \"trapGroupG\" refused (trapGroupG: it "
                                       "holds no cell); the first template is used"});
    EXPECT_EQ(tower->m_trapInd, 0);
    ASSERT_EQ(tower->m_floors.size(), 10u);
    EXPECT_EQ(Floor(0).GetGameObject().Name(), "trapGroupB");
    EXPECT_EQ(Cells(0).size(), 12u);
}

TEST_F(FloorChecks, ABadFirstRowIsNamedThoughNothingCanStandInForIt) {
    EmptyFloorResources resources("trapGroupB");
    platform::LogCapture log;
    // Row 0 is itself the fallback, so the error ends differently and m_trapInd stays 0.
    BuildTower(5, 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"tower template \"trapGroupB\" refused (trapGroupB: it "
                                       "holds no cell); no template can stand in for the first"});
    EXPECT_EQ(tower->m_trapInd, 0);
}
