/*
 * Checks the conversion between Euler angles and quaternions, and then how transforms behave in a
 * tree of objects. The hierarchy tests build small trees through the fixture, change a link and
 * compare world values with ones worked out by hand, composed from the local matrices or read
 * before the change. Positions and scales are compared with a tolerance and rotations by the turn
 * they make, since one rotation has two quaternions and can have several sets of angles. Later
 * tests cover lookups, sibling order, activity, and the calls that are refused with a logged
 * error.
 */
#include "support/RuntimeFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <utility>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    // Each component must differ by less than eps; the distance between the points is not what
    // counts.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// The same rotation, whichever sign the quaternion has.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and q and
    // -q give 1 and -1 for the same turn. The margin of 1e-5 lets rotations about half a degree
    // apart pass.
    if (std::abs(glm::dot(a, b)) > 1.0f - 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ";
}

TEST(EulerDegrees, AppliesZThenXThenY) {
    // The axis is picked so that a wrong order shows: with Y first, +Y would stay put and X would
    // then send it to +Z instead of +X.
    const glm::quat q = QuatFromEulerDegrees({90, 90, 0});
    // X by 90 sends +Y to +Z, then Y by 90 sends +Z to +X.
    EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), {1, 0, 0}));
    // With X first, +X would stay put and end at +Y.
    const glm::quat zx = QuatFromEulerDegrees({90, 0, 90});
    // Z by 90 sends +X to +Y, then X by 90 sends +Y to +Z.
    EXPECT_TRUE(Near(zx * glm::vec3(1, 0, 0), {0, 0, 1}));
}

TEST(EulerDegrees, RoundTrips) {
    // An X of 270 points straight down, where Y and Z turn about the same line, and 89.9 lies just
    // short of the opposite pole.
    const glm::vec3 cases[] = {{0, 0, 0},      {10, 20, 30},    {45, 0, 0},
                               {0, 270, 0},    {0, 0, 359},     {80, 170, 10},
                               {300, 45, 200}, {89.9f, 10, 30}, {270, 10, 30}};
    for (const glm::vec3& angles : cases) {
        const glm::quat q = QuatFromEulerDegrees(angles);
        const glm::vec3 back = EulerDegrees(q);
        // Compares the rebuilt rotation and not the angles, because at a pole many pairs of Y and
        // Z give the same rotation.
        EXPECT_TRUE(SameRotation(QuatFromEulerDegrees(back), q))
            << angles.x << " " << angles.y << " " << angles.z;
        // Angles come back in 0 up to but not including 360, so a turn of -60 has to read 300.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
    }
    // Within the principal range the angles themselves come back.
    EXPECT_TRUE(Near(EulerDegrees(QuatFromEulerDegrees({10, 20, 30})), {10, 20, 30}, 1e-3f));
    // Straight up: still the same rotation.
    const glm::quat up = QuatFromEulerDegrees({90, 30, 20});
    // With X at 90 only a combination of Y and Z is fixed, so 30 and 20 themselves need not come
    // back.
    EXPECT_TRUE(SameRotation(QuatFromEulerDegrees(EulerDegrees(up)), up));
}

class Hierarchy : public RuntimeTest {};

TEST_F(Hierarchy, WorldValuesComposeThroughParents) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent);
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // Y by 90 sends +Z to +X; scale 2 doubles it.
    EXPECT_TRUE(Near(c.Position(), {12, 0, 0}));
    // Going back through the parent: less its position this is (0, 0, -4), undoing the turn gives
    // (4, 0, 0), and halving for the scale gives (2, 0, 0).
    c.SetPosition({10, 0, -4});
    EXPECT_TRUE(Near(c.LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(p.InverseTransformPoint(p.TransformPoint({1, 2, 3})), {1, 2, 3}));
    EXPECT_TRUE(Near(c.LossyScale(), {2, 2, 2}));
}

// The world matrix built afresh from the local ones, level by level.
glm::mat4 ComposedWorld(const Transform& t) {
    // The parent's matrix stands on the left, so a point goes through the child's local matrix
    // first and the root's last.
    return t.Parent() ? ComposedWorld(*t.Parent()) * t.LocalMatrix() : t.LocalMatrix();
}

// Every change anywhere up the chain shows in the chain's version, which the physics sync relies
// on to skip what did not move; reading changes nothing, and the world values read after a
// change are those of the new chain, not the ones kept from before it.
TEST_F(Hierarchy, EveryChangeUpTheChainRaisesItsVersion) {
    GameObject& root = Make("root");
    GameObject& parent = Make("p", &root);
    GameObject& child = Make("c", &parent);
    GameObject& other = Make("other");
    Transform& r = root.GetTransform();
    Transform& c = child.GetTransform();
    // The changes run in this order on the same objects and pile up. The last entry relies on the
    // one before it having moved the child under "other".
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root position",
         [&] {
             r.SetLocalPosition({1, 0, 0});
         }},
        {"root rotation", [&] { r.SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }},
        {"root angles",
         [&] {
             r.SetLocalEulerAngles({0, 45, 0});
         }},
        {"root scale",
         [&] {
             r.SetLocalScale({2, 2, 2});
         }},
        {"parent world position",
         [&] {
             parent.GetTransform().SetPosition({0, 3, 0});
         }},
        {"parent world rotation",
         [&] { parent.GetTransform().SetRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0))); }},
        {"child reparented keeping world", [&] { c.SetParent(&other.GetTransform(), true); }},
        {"child reparented back", [&] { c.SetParent(&parent.GetTransform(), false); }},
    };
    for (const auto& [name, change] : changes) {
        // Read before the world values, so it serves twice: the reads must leave it as it is, and
        // the change must raise it.
        const uint64_t before = c.ChainVersion();
        (void)c.Position();
        (void)c.LossyScale();
        (void)c.TransformPoint({1, 1, 1});
        (void)c.InverseTransformPoint({1, 1, 1});
        EXPECT_EQ(c.ChainVersion(), before) << name;
        change();
        EXPECT_GT(c.ChainVersion(), before) << name;
        const glm::mat4 world = ComposedWorld(c);
        // Exact equality on purpose or not, it holds only while the product is formed in the same
        // grouping as in ComposedWorld; another grouping may round differently and fail here.
        EXPECT_EQ(c.LocalToWorldMatrix(), world) << name;
        // Column 3 of the world matrix is its translation.
        EXPECT_TRUE(Near(c.Position(), glm::vec3(world[3]))) << name;
        EXPECT_TRUE(
            Near(c.InverseTransformPoint(glm::vec3(world * glm::vec4(1, 2, 3, 1))), {1, 2, 3}))
            << name;
    }
}

TEST_F(Hierarchy, SetParentKeepsWorldOrLocalValues) {
    GameObject& parent = Make("p");
    Transform& p = parent.GetTransform();
    // With this parent the local point (1, 2, 3) is scaled to (2, 2, 3), turned to (-2, 2, 3) and
    // moved to (3, 2, 3), so keeping local values clearly moves the child in the world.
    p.SetLocalPosition({5, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 1, 1});
    struct Case {
        bool keepWorld;
        glm::vec3 localPosition;
    };
    for (const Case& test : {Case{true, {0, 0, 0}}, Case{false, {1, 2, 3}}}) {
        GameObject& child = Make("c");
        Transform& c = child.GetTransform();
        c.SetLocalPosition({1, 2, 3});
        c.SetLocalEulerAngles({0, 30, 0});
        // The child has no parent yet, so its world values equal its local ones.
        const glm::vec3 worldBefore = c.Position();
        const glm::quat rotationBefore = c.Rotation();
        c.SetParent(&p, test.keepWorld);
        if (test.keepWorld) {
            EXPECT_TRUE(Near(c.Position(), worldBefore));
            EXPECT_TRUE(SameRotation(c.Rotation(), rotationBefore));
            // The child turns about world Y, which is the parent's doubled X axis, so the parent's
            // scale causes no skew and a local scale of 0.5 on Y can restore 1.
            EXPECT_TRUE(Near(c.LossyScale(), {1, 1, 1}));
        } else {
            EXPECT_TRUE(Near(c.LocalPosition(), test.localPosition));
            EXPECT_TRUE(Near(c.Position(), p.TransformPoint({1, 2, 3})));
            EXPECT_TRUE(SameRotation(c.LocalRotation(), QuatFromEulerDegrees({0, 30, 0})));
        }
    }
}

TEST_F(Hierarchy, DetachingKeepsTheWorldPoseThroughTheWholeChain) {
    GameObject& top = Make("top");
    GameObject& middle = Make("middle", &top);
    GameObject& leaf = Make("leaf", &middle);
    top.GetTransform().SetLocalPosition({5, -1, 2});
    top.GetTransform().SetLocalEulerAngles({0, 90, 0});
    top.GetTransform().SetLocalScale({2, 3, 4});
    middle.GetTransform().SetLocalPosition({1, 2, 3});
    middle.GetTransform().SetLocalEulerAngles({30, 0, 45});
    Transform& l = leaf.GetTransform();
    l.SetLocalPosition({-1, 0.5f, 2});
    l.SetLocalEulerAngles({10, 20, 30});
    l.SetLocalScale({0.5f, 1, 2});
    // Uneven scale above turned children skews the leaf, so the expected scale is whatever
    // LossyScale reports before the detaching, not a product worked out by hand.
    const glm::vec3 position = l.Position();
    const glm::quat rotation = l.Rotation();
    const glm::vec3 scale = l.LossyScale();
    // No second argument is passed, and the default keeps the world pose. Without a parent local
    // and world values are the same, so the checks below read the local ones.
    l.SetParent(nullptr);
    EXPECT_TRUE(Near(l.LocalPosition(), position));
    EXPECT_TRUE(SameRotation(l.LocalRotation(), rotation));
    EXPECT_TRUE(Near(l.LocalScale(), scale));
}

TEST_F(Hierarchy, FindsByNameAndPathAndKeepsSiblingOrder) {
    GameObject& root = Make("root");
    GameObject& a = Make("a", &root);
    GameObject& b = Make("b", &a);
    GameObject& c = Make("c", &b);
    Make("d", &root);
    EXPECT_EQ(root.GetTransform().Find("a"), &a.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("a/b/c"), &c.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("b"), nullptr);  // direct children only
    EXPECT_EQ(root.GetTransform().Find("a/x/c"), nullptr);
    // A scene path begins with the root object's own name, while a transform's path begins at its
    // children.
    EXPECT_EQ(scene().Find("root/a/b"), &b);
    EXPECT_EQ(root.GetTransform().GetChild(1).GetGameObject().Name(), "d");
    // "a" was child 0 and "d" child 1; the move swaps them.
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 1);
}

TEST_F(Hierarchy, RefusesACycle) {
    LogCapture log;
    GameObject& a = Make("a");
    GameObject& b = Make("b", &a);
    // "b" is already under "a", so this would close a loop. The call must leave "a" a root and log
    // one error.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject& off = Make("off", nullptr, false);
    GameObject& object = Make("a");
    object.AddComponent<Recorder>(&journal, "a");
    // Empties the journal of what adding the component recorded, so that only the effect of the
    // new parent is left to check.
    Take();
    // The object's own active flag is not touched; it goes inactive because its parent is, and its
    // component hears of that once.
    object.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_THAT(Take(), ::testing::ElementsAre("a.OnDisable"));
}

TEST_F(Hierarchy, ComponentLookupsFollowTheTree) {
    struct Marker : Component {};
    GameObject& root = Make("root");
    // Only "mid" is created inactive, and that makes "leaf" inactive in the hierarchy too.
    GameObject& mid = Make("mid", &root, false);
    GameObject& leaf = Make("leaf", &mid);
    auto& top = root.AddComponent<Marker>();
    auto& hidden = leaf.AddComponent<Marker>();
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &top);  // leaf and mid are inactive
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &hidden);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    // Comparing whole vectors also fixes the order: the root's own component comes first, then
    // those further down.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&top, &hidden}));
}

TEST_F(Hierarchy, LayerOutsideRangeIsRefused) {
    LogCapture log;
    GameObject& object = Make("a");
    object.SetLayer(5);
    // Layer 32 is out of range. The call must keep the 5 set before and log one error, not clamp
    // or wrap the number.
    object.SetLayer(32);
    EXPECT_EQ(object.Layer(), 5);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
