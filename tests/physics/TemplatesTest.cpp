/*
 * Checks that prefab text written as JSON ends up as working physics components. Each test reads a
 * template against a registry that already knows the physics types, instantiates its root, then
 * inspects the components and runs frames so that the world acts on the values. One template holds
 * valid fields; the other holds a zero mass and a negative size, which must be refused without
 * failing the read.
 */
#include "SceneFixture.h"

#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Instantiate.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace physicstest;

namespace {

class PhysicsTemplates : public SceneTest {
protected:
    PhysicsTemplates() { RegisterPhysicsComponents(registry); }

    // A failed read records the error text as a test failure and gives null, so callers assert on
    // the result before using its root.
    std::shared_ptr<Prefab> Read(const char* text) {
        auto prefab = Prefab::Read("Prefab/Test", text, registry);
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return prefab.Ok() ? prefab.Value() : nullptr;
    }

    ComponentRegistry registry;
};

TEST_F(PhysicsTemplates, FieldsFromATemplateReachTheBodyAndColliders) {
    // The body is explicitly not kinematic, so at the end it is the vertical lock that has to hold
    // it against the push.
    const auto prefab = Read(R"({"name": "cell", "components": [
        {"type": "Rigidbody", "mass": 2.5, "isKinematic": false, "useGravity": false,
         "constraints": 112, "verticalLock": true, "canSleep": false, "collisionDetectionMode": 1},
        {"type": "BoxCollider", "size": [2.5, 4.5, 2], "center": [0, 0.5, 0]}],
        "children": [{"name": "sensor", "components": [
            {"type": "SphereCollider", "isTrigger": true, "radius": 3, "center": [0, 1, 0]}]}]})");
    ASSERT_TRUE(prefab);
    GameObject& cell = Instantiate(prefab->Root());
    auto* body = cell.GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Mass(), 2.5f);
    EXPECT_FALSE(body->UseGravity());
    // Enums are written as numbers in a template: 112 must arrive as FreezeRotation, and the 1
    // further down as Continuous.
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(body->VerticalLock());
    EXPECT_FALSE(body->CanSleep());
    EXPECT_EQ(body->DetectionMode(), CollisionDetectionMode::Continuous);
    auto* box = cell.GetComponent<BoxCollider>();
    EXPECT_EQ(box->Size(), glm::vec3(2.5f, 4.5f, 2.0f));
    EXPECT_EQ(box->Center(), glm::vec3(0.0f, 0.5f, 0.0f));
    auto* sphere = cell.GetTransform().GetChild(0).GetGameObject().GetComponent<SphereCollider>();
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_EQ(sphere->Radius(), 3.0f);
    // The child object has no Rigidbody of its own, so its sphere must attach to the parent's.
    EXPECT_EQ(sphere->AttachedRigidbody(), body);
    // Locked and without gravity: a sideways push does nothing.
    body->AddForce(glm::vec3(100.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
    Frames(5);
    EXPECT_EQ(cell.GetTransform().Position(), glm::vec3(0.0f));
}

TEST_F(PhysicsTemplates, BadValuesInATemplateAreRefusedWithTheObjectNamed) {
    // Made before the read, so an error is caught whether it is logged while reading,
    // instantiating or running frames.
    LogCapture capture;
    const auto prefab = Read(R"({"name": "Broken Cell", "components": [
        {"type": "Rigidbody", "mass": 0}, {"type": "BoxCollider", "size": [1, -1, 1]}]})");
    ASSERT_TRUE(prefab);
    GameObject& cell = Instantiate(prefab->Root());
    Frames(5);
    EXPECT_EQ(cell.GetComponent<Rigidbody>()->Mass(), 1.0f);
    const auto errors = capture.Texts(LogLevel::Error);
    // One error for the mass and one for the size, not repeated over the five frames.
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors)
        EXPECT_NE(e.find("'Broken Cell'"), std::string::npos) << e;
}

}  // namespace
