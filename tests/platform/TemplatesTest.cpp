// Templates and scenes as data: what a file builds, and every way a file is refused.
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TempFolder;

// The values skip 1, so a file's 2 reads as Run only if it is taken as the enumerator's value and
// not as its position.
enum class Mode { Idle = 0, Run = 2 };

// A small component with two registered names for one member: "speed" writes it directly and
// "doubledSpeed" goes through a setter.
class TestMover : public Component {
public:
    float speed = 1;
    // Doubling makes the setter visible: a file's 4 must end up as 8, where a direct write would
    // leave 4.
    void SetDoubledSpeed(float value) { speed = 2 * value; }

    static void Register(ComponentRegistry& registry) {
        registry.Add<TestMover>("TestMover", {Field("speed", &TestMover::speed),
                                              Field("doubledSpeed", &TestMover::SetDoubledSpeed)});
    }
};

// Carries one field for each kind of value the tests read from a file: scalars, text, vectors, a
// colour, an enum, arrays and references.
class TestHolder : public Component {
public:
    bool flag = false;
    // The default is deliberately not zero, so a field the file leaves out can be told from one
    // that was reset.
    int count = 7;
    float ratio = 0;
    std::string label = "default";
    glm::vec2 size{0};
    glm::vec3 offset{0};
    Color tint;
    Mode mode = Mode::Idle;
    std::vector<int> numbers;
    std::vector<glm::vec3> points;
    Ref<GameObject> target;
    // A Transform reference may name just the object, as kPanel does with {"ref": "Panel"}; the
    // TestMover reference below must also name its component, or the file is refused.
    Ref<Transform> anchor;
    Ref<TestMover> mover;
    std::vector<Ref<GameObject>> targets;

    // Hands over each Ref member, the vector included. A Ref field added to this class belongs
    // here as well as in Register, since the two lists are separate.
    void VisitRefs(RefVisitor& visit) override {
        visit(target);
        visit(anchor);
        visit(mover);
        visit(targets);
    }

    // These strings are the keys a file may use for this component; any other key is refused as an
    // unknown field.
    static void Register(ComponentRegistry& registry) {
        registry.Add<TestHolder>(
            "TestHolder",
            {Field("flag", &TestHolder::flag), Field("count", &TestHolder::count),
             Field("ratio", &TestHolder::ratio), Field("label", &TestHolder::label),
             Field("size", &TestHolder::size), Field("offset", &TestHolder::offset),
             Field("tint", &TestHolder::tint), Field("mode", &TestHolder::mode),
             Field("numbers", &TestHolder::numbers), Field("points", &TestHolder::points),
             Field("target", &TestHolder::target), Field("anchor", &TestHolder::anchor),
             Field("mover", &TestHolder::mover), Field("targets", &TestHolder::targets)});
    }
};

// Gives each test a runtime and a temporary folder that serves as the resource root, so resource
// names such as "Prefab/Ui/Panel" resolve to files the test has just written.
class TemplatesTest : public testing::Test {
protected:
    TemplatesTest() {
        // Files refer to components by these registered names, so registration has to come before
        // the first load.
        TestMover::Register(ComponentRegistry::Global());
        TestHolder::Register(ComponentRegistry::Global());
        SetResourceRoot(folder.Path());
    }

    void Write(const std::string& name, const std::string& content) {
        // Names contain folders, such as "Prefab/Ui/Panel.prefab", and these must exist before the
        // file can be written.
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        folder.Write(name, content);
    }

    // Both members are constructed before the constructor body uses them, and folder is destroyed
    // before runtime.
    testing_support::FreshRuntime runtime;
    TempFolder folder;
};

// Exercises conversions as well as plain values: 3.0 goes into an int, 2 into a float and an enum,
// and a colour has three numbers. References are paths that start with the root's own name, and
// "Panel/Button" is used before the children are described.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "tag": "ui",
  "layer": 5,
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{
    "type": "TestHolder",
    "flag": true, "count": 3.0, "ratio": 2, "label": "hi", "size": [4, 5], "offset": [6, 7, 8],
    "tint": [0.5, 0.25, 1], "mode": 2, "numbers": [1, 2, 3], "points": [[1, 1, 1], [2, 2, 2]],
    "target": {"ref": "Panel/Button"},
    "anchor": {"ref": "Panel"},
    "mover": {"ref": "Panel/Button", "component": "TestMover"},
    "targets": [{"ref": "Panel/Hidden"}, null]
  }],
  "children": [
    {"name": "Button", "components": [{"type": "TestMover", "doubledSpeed": 4, "enabled": false}]},
    {"name": "Hidden", "active": false}
  ]
})";

TEST_F(TemplatesTest, PrefabBuildsItsTreeWithFieldsAndReferences) {
    Write("Prefab/Ui/Panel.prefab", kPanel);
    auto prefab = Resources::Load<Prefab>("Prefab/Ui/Panel");
    ASSERT_TRUE(prefab);
    GameObject& root = prefab->Root();
    EXPECT_EQ(root.Name(), "Panel");
    EXPECT_EQ(root.Tag(), "ui");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(root.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // The angle is compared with a tolerance, whereas position and scale must match exactly.
    EXPECT_NEAR(root.GetTransform().LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(2));
    ASSERT_EQ(root.GetTransform().ChildCount(), 2);
    // Children keep the file's order, so index 0 is Button and index 1 is Hidden.
    GameObject& button = root.GetTransform().GetChild(0).GetGameObject();
    GameObject& hidden = root.GetTransform().GetChild(1).GetGameObject();
    EXPECT_EQ(button.Name(), "Button");
    EXPECT_FALSE(hidden.ActiveSelf());

    auto* holder = root.GetComponent<TestHolder>();
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->flag);
    EXPECT_EQ(holder->count, 3);
    EXPECT_EQ(holder->ratio, 2.0f);
    EXPECT_EQ(holder->label, "hi");
    EXPECT_EQ(holder->size, glm::vec2(4, 5));
    EXPECT_EQ(holder->offset, glm::vec3(6, 7, 8));
    // The file gives three numbers for the tint; alpha is filled in as 1.
    EXPECT_EQ(holder->tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(holder->mode, Mode::Run);
    EXPECT_THAT(holder->numbers, ElementsAre(1, 2, 3));
    EXPECT_THAT(holder->points, ElementsAre(glm::vec3(1), glm::vec3(2)));
    // These compare addresses, so a reference must reach the very object in this tree and not
    // merely one with the same name.
    EXPECT_EQ(holder->target.Get(), &button);
    EXPECT_EQ(holder->anchor.Get(), &root.GetTransform());
    EXPECT_EQ(holder->mover.Get(), button.GetComponent<TestMover>());
    ASSERT_EQ(holder->targets.size(), 2u);
    EXPECT_EQ(holder->targets[0].Get(), &hidden);
    // A null in the array keeps its slot as an unset reference, which is why the size above is 2.
    EXPECT_FALSE(holder->targets[1]);

    auto* mover = button.GetComponent<TestMover>();
    EXPECT_EQ(mover->speed, 8.0f);  // through the setter
    // TestMover registers no "enabled" field; the key is accepted on a component anyway and
    // switches it off.
    EXPECT_FALSE(mover->Enabled());
}

TEST_F(TemplatesTest, InstantiatedCopyPointsItsReferencesIntoTheCopy) {
    Write("Prefab/Ui/Panel.prefab", kPanel);
    auto prefab = Resources::Load<Prefab>("Prefab/Ui/Panel");
    ASSERT_TRUE(prefab);
    Scene scene("copies");
    // The copy is made from the loaded prefab, whose references point at the prefab's own Button
    // and Hidden. Copying them unchanged would leave the new holder tied to the template, so the
    // checks below compare with the copy's children.
    GameObject& copy = Instantiate(prefab->Root(), scene);
    auto* holder = copy.GetComponent<TestHolder>();
    ASSERT_TRUE(holder);
    GameObject& button = copy.GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(holder->target.Get(), &button);
    EXPECT_EQ(holder->mover.Get(), button.GetComponent<TestMover>());
    EXPECT_EQ(holder->targets[0].Get(), &copy.GetTransform().GetChild(1).GetGameObject());
    EXPECT_EQ(holder->label, "hi");
    EXPECT_EQ(&prefab->Root().GetScene() == &scene, false);  // the template stays where it was
}

TEST_F(TemplatesTest, SceneBuildsEveryRootAndReferencesAcrossRoots) {
    // Game comes first and refers to Canvas/Menu, which is described after it and under another
    // root, so references can only be resolved once all the roots are built.
    Write("Scenes/Level.scene", R"({"objects": [
        {"name": "Game", "components": [{"type": "TestHolder", "target": {"ref": "Canvas/Menu"}}]},
        {"name": "Canvas", "children": [{"name": "Menu"}]}
    ]})");
    auto file = Resources::Load<SceneFile>("Scenes/Level");
    ASSERT_TRUE(file);
    Result<std::unique_ptr<Scene>> built = file->Build(ComponentRegistry::Global());
    ASSERT_TRUE(built.Ok()) << built.Error();
    // A scene is owned through a unique_ptr, so the result has to be moved from to take it over;
    // built must not be read for its value afterwards.
    std::unique_ptr<Scene> scene = std::move(built).Value();
    // The JSON holds no scene name; it comes from the file name without folder or extension.
    EXPECT_EQ(scene->Name(), "Level");
    // Building only creates the objects; the scene is not started by it.
    EXPECT_FALSE(scene->Running());
    ASSERT_EQ(scene->Roots().size(), 2u);
    EXPECT_EQ(scene->Find("Game")->GetComponent<TestHolder>()->target.Get(),
              scene->Find("Canvas/Menu"));
    // Each build is a new set of objects.
    Result<std::unique_ptr<Scene>> rebuilt = file->Build(ComponentRegistry::Global());
    ASSERT_TRUE(rebuilt.Ok());
    std::unique_ptr<Scene> again = std::move(rebuilt).Value();
    // Both scenes are still alive here, so different addresses really mean different objects and
    // not reused memory.
    EXPECT_NE(again->Find("Canvas/Menu"), scene->Find("Canvas/Menu"));
}

TEST_F(TemplatesTest, DefaultsFillWhatANodeLeavesOut) {
    // Even the name is left out, and the component lists nothing but its type.
    Write("Prefab/empty.prefab", R"({"components": [{"type": "TestHolder"}]})");
    auto prefab = Resources::Load<Prefab>("Prefab/empty");
    ASSERT_TRUE(prefab);
    GameObject& root = prefab->Root();
    EXPECT_EQ(root.Name(), "GameObject");
    EXPECT_EQ(root.Tag(), "Untagged");
    EXPECT_EQ(root.Layer(), 0);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(1));
    // Fields the file does not mention keep the initialisers of the C++ class, here 7 and
    // "default".
    EXPECT_EQ(root.GetComponent<TestHolder>()->count, 7);
    EXPECT_EQ(root.GetComponent<TestHolder>()->label, "default");
}

// One file text that must be refused, with the fragments its error has to contain.
struct Refusal {
    const char* name;
    const char* text;
    std::vector<const char*> mentions;  // besides the file's name
};

const Refusal kRefusals[] = {
    {"not JSON", "{\n  \"name\": \"A\",\n  \"layer\": ,\n}", {"line 3, column 12", "invalid JSON"}},
    {"number beyond double range",
     R"({"name": "A", "layer": 1e309})",
     {"invalid JSON", "number overflow parsing '1e309'"}},
    {"not an object node", "[1, 2]", {"at /:", "expects an object node, got array"}},
    {"unknown member of an object",
     R"({"name": "A", "colour": 1})",
     {"at /colour", "object A", "unknown member \"colour\""}},
    {"layer out of range", R"({"name": "A", "layer": 40})", {"at /layer", "outside 0..31"}},
    {"wrong member type",
     R"({"name": "A", "active": "yes"})",
     {"at /active", "expects a bool, got string \"yes\""}},
    {"name with a slash", R"({"name": "A/B"})", {"at /name", "contains '/'"}},
    {"unknown transform member",
     R"({"name": "A", "transform": {"pos": [0, 0, 0]}})",
     {"at /transform/pos", "unknown member \"pos\""}},
    {"short vector",
     R"({"name": "A", "transform": {"scale": [1, 1]}})",
     {"at /transform/scale", "expects a vec3"}},
    {"unknown component",
     R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
     {"at /children/0/components/0/type", "object A/B", "unknown component type \"Nope\""}},
    {"component without type",
     R"({"name": "A", "components": [{"speed": 1}]})",
     {"at /components/0", "expects a component"}},
    {"unknown field",
     R"({"name": "A", "components": [{"type": "TestMover", "sped": 1}]})",
     {"at /components/0/sped", "component TestMover", "unknown field \"sped\"",
      "fields: speed, doubledSpeed"}},
    {"wrong field type",
     R"({"name": "A", "components": [{"type": "TestHolder", "count": 1.5}]})",
     {"at /components/0/count", "object A, component TestHolder", "expects an integer"}},
    {"wrong array item",
     R"({"name": "A", "components": [{"type": "TestHolder", "numbers": [1, "2"]}]})",
     {"at /components/0/numbers", "item 1 expects an integer"}},
    {"wrong colour",
     R"({"name": "A", "components": [{"type": "TestHolder", "tint": "red"}]})",
     {"at /components/0/tint", "expects a colour"}},
    {"dangling reference",
     R"({"name": "A", "components": [{"type": "TestHolder", "target": {"ref": "A/Missing"}}]})",
     {"at /components/0/target", "\"A/Missing\", which is no object of this file"}},
    {"reference with the wrong root",
     R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "TestHolder", "target": {"ref": "B"}}]})",
     {"\"B\", which is no object"}},
    {"ambiguous reference",
     R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}],
        "components": [{"type": "TestHolder", "target": {"ref": "A/B"}}]})",
     {"names 2 objects"}},
    {"reference to a missing component",
     R"({"name": "A", "components": [{"type": "TestHolder", "mover": {"ref": "A", "component": "TestMover"}}]})",
     {"refers to a TestMover on \"A\", which has none"}},
    {"reference to a component of another type",
     R"({"name": "A", "components": [{"type": "TestHolder", "mover": {"ref": "A", "component": "TestHolder"}}]})",
     {"another type than the field's"}},
    {"reference to an unknown component type",
     R"({"name": "A", "components": [{"type": "TestHolder", "mover": {"ref": "A", "component": "Nope"}}]})",
     {"unknown component type \"Nope\""}},
    {"object reference for a component field",
     R"({"name": "A", "components": [{"type": "TestHolder", "mover": {"ref": "A"}}]})",
     {"the field takes a component"}},
    {"component reference for an object field",
     R"({"name": "A", "components": [{"type": "TestHolder", "target": {"ref": "A", "component": "TestHolder"}}]})",
     {"the field takes an object"}},
    {"reference that is a string",
     R"({"name": "A", "components": [{"type": "TestHolder", "target": "A"}]})",
     {"expects a reference"}},
};

// Runs each text in the table through TryLoad, which hands back the error, and then through Load,
// which shows only a null.
TEST_F(TemplatesTest, EveryRefusalNamesTheFileAndThePlaceAndLoadsAsNull) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        // The cases share one file name, so the result remembered from the previous case must be
        // dropped before the new text is loaded.
        Resources::Clear();
        Write("Bad/file.prefab", refusal.text);
        // Created afresh in each round, so the count at the end covers this case alone.
        LogCapture capture;
        Resources::Entry result = Resources::TryLoad("Bad/file");
        EXPECT_FALSE(result.asset);
        EXPECT_THAT(result.error, HasSubstr("Bad/file.prefab: "));
        for (const char* mention : refusal.mentions)
            EXPECT_THAT(result.error, HasSubstr(mention));
        // Asking again must give null without logging again, which the count of one error below
        // confirms.
        EXPECT_FALSE(Resources::Load<Prefab>("Bad/file"));
        EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);  // reported once
    }
}

// Scene errors use the same kind of place, starting from the "objects" array: "/objects/1" is the
// second root, B, whose reference to C finds no object.
TEST_F(TemplatesTest, SceneRefusalsNameThePlaceToo) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {R"({"objects": {}})", {"at /objects", "expects an array of objects"}},
        {R"({"roots": []})", {"at /roots", "unknown member \"roots\" of a scene"}},
        {R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "TestHolder",
            "target": {"ref": "C"}}]}]})",
         {"at /objects/1/components/0/target", "object B, component TestHolder"}},
    };
    for (const auto& [text, mentions] : cases) {
        Resources::Clear();
        Write("Scenes/Bad.scene", text);
        // The kind has to be given here; without it, as in the prefab tests, TryLoad looks for a
        // .prefab file.
        Resources::Entry result = Resources::TryLoad("Scenes/Bad", ResourceKind::Scene);
        EXPECT_FALSE(result.asset) << text;
        for (const char* mention : mentions)
            EXPECT_THAT(result.error, HasSubstr(mention));
    }
}

// Two limits are at work: one on nested objects of the tree, and a wider one on nested JSON arrays
// and objects of whatever meaning.
TEST_F(TemplatesTest, DeeplyNestedObjectsAreRefusedWithoutCrashing) {
    // Wraps an empty node in the given number of parents. Each level adds an object and a
    // "children" array, so it costs two steps of JSON nesting.
    auto nodes = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += R"({"children": [)";
        text += "{}";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        return text;
    };
    std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
    // With 300 levels the text nests 601 deep, which passes the limit of 1000 but breaks the 200
    // for objects. With 5000 levels it nests 10001 deep and meets the JSON limit first. The last
    // case has a single object, so only the nesting inside the "label" value can trigger the
    // refusal, and it is reported as depth and not as a wrong field type.
    const std::pair<std::string, const char*> cases[] = {
        {nodes(300), "objects nested deeper than 200 levels"},
        {nodes(5000), "arrays and objects nested deeper than 1000 levels"},
        {R"({"name": "A", "components": [{"type": "TestHolder", "label": )" + deepValue + "}]}",
         "arrays and objects nested deeper than 1000 levels"},
    };
    for (const auto& [text, mention] : cases) {
        SCOPED_TRACE(mention);
        // As all cases write to the same path, the earlier refusal must be forgotten first.
        Resources::Clear();
        Write("Bad/deep.prefab", text);
        Resources::Entry result = Resources::TryLoad("Bad/deep");
        EXPECT_FALSE(result.asset);
        EXPECT_THAT(result.error, HasSubstr(mention));
    }
}

}  // namespace
