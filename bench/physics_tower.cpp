// One physics step of a tower of locked box cells, each with a neighbour sensor, plus one trigger
// volume per floor: our scene objects (transform sync both ways, trigger messages delivered to
// components) against Bullet stepping the same bodies and trigger objects directly (the sensors
// moved along with their cells, nothing else).
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/run/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "support/FreshRuntime.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace {

constexpr int kCells = 12;
constexpr float kRadius = 6.0f;
constexpr float kFloorHeight = 4.5f;
constexpr glm::vec3 kCellHalf{1.25f, 2.25f, 1.0f};
constexpr glm::vec3 kSensorHalf{1.35f, 2.35f, 1.1f};
constexpr glm::vec3 kFloorHalf{7.5f, 2.25f, 7.5f};
constexpr int kFalling = 20;  // the top cells, lifted and dropped again every kDropPeriod steps
constexpr int kDropPeriod = 50;
constexpr float kDropHeight = 2.0f;

struct Slot {
    glm::vec3 position;
    glm::quat rotation;
};

Slot CellSlot(int floor, int cell) {
    const glm::quat turn =
        glm::angleAxis(glm::radians(30.0f * static_cast<float>(cell)), glm::vec3(0, 1, 0));
    return {turn * glm::vec3(0.0f, 0.0f, kRadius) +
                glm::vec3(0.0f, kFloorHeight * (static_cast<float>(floor) + 0.5f), 0.0f),
            turn};
}

// Indices (floor-major) of the cells that fall: the last kFalling cells of the tower.
bool Falls(int index, int total, bool falling) {
    return falling && index >= total - kFalling;
}

// Receives the trigger messages, as the floor volumes and the cell sensors of the game do.
class Counter : public platform::Component {
public:
    void OnTriggerEnter(platform::Collider&) override { ++entered; }
    void OnTriggerExit(platform::Collider&) override { ++left; }
    int entered = 0;
    int left = 0;
};

// Scene objects: per floor an object with a trigger volume, its cells as children, each cell a
// body with a box and a sensor child; the physics hooks as the frame loop runs them.
struct Ours {
    testing_support::FreshRuntime runtime;  // first: the rest starts in it and goes before it
    platform::FrameLoop loop;
    std::vector<platform::Rigidbody*> cells;
    std::vector<Slot> slots;

    explicit Ours(int floors) {
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Tower"));
        platform::Scene& scene = *platform::SceneLoading::Active();
        platform::Physics::Install(loop);
        for (int f = 0; f < floors; ++f) {
            platform::GameObject& floor = scene.CreateObject({.name = "floor"});
            floor.GetTransform().SetPosition(
                glm::vec3(0.0f, kFloorHeight * (static_cast<float>(f) + 0.5f), 0.0f));
            floor.AddComponent<Counter>();
            auto& volume = floor.AddComponent<platform::BoxCollider>();
            volume.SetSize(kFloorHalf * 2.0f);
            volume.SetIsTrigger(true);
            for (int c = 0; c < kCells; ++c) {
                const Slot slot = CellSlot(f, c);
                platform::GameObject& cell =
                    scene.CreateObject({.name = "cell", .parent = &floor.GetTransform()});
                cell.GetTransform().SetPosition(slot.position);
                cell.GetTransform().SetRotation(slot.rotation);
                cell.AddComponent<Counter>();
                auto& body = cell.AddComponent<platform::Rigidbody>();
                body.SetIsKinematic(f == 0);
                body.SetCanSleep(false);
                body.SetVerticalLock(true);
                cell.AddComponent<platform::BoxCollider>().SetSize(kCellHalf * 2.0f);
                platform::GameObject& sensor =
                    scene.CreateObject({.name = "sensor", .parent = &cell.GetTransform()});
                sensor.AddComponent<Counter>();
                auto& box = sensor.AddComponent<platform::BoxCollider>();
                box.SetSize(kSensorHalf * 2.0f);
                box.SetIsTrigger(true);
                cells.push_back(&body);
                slots.push_back(slot);
            }
        }
    }

    void Lift(bool falling) {
        const int total = static_cast<int>(cells.size());
        for (int i = 0; i < total; ++i) {
            if (!Falls(i, total, falling)) continue;
            cells[i]->GetTransform().SetPosition(slots[i].position + glm::vec3(0, kDropHeight, 0));
            cells[i]->SetVelocity(glm::vec3(0.0f));
        }
    }

    void Step() {
        loop.Hooks().physicsStep(platform::PhysicsWorld::kStep);
        loop.Hooks().deliverTriggers();
    }
};

btVector3 Bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
btTransform Bt(const Slot& s, float lift = 0.0f) {
    return btTransform(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w),
                       Bt(s.position + glm::vec3(0, lift, 0)));
}

struct Raw {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> cells;
    std::vector<std::unique_ptr<btCollisionObject>> triggers;
    std::vector<btCollisionObject*> sensors;  // of cells[i]
    std::vector<Slot> slots;

    btCollisionObject* AddTrigger(glm::vec3 half, const btTransform& at, int flags) {
        shapes.push_back(std::make_unique<btBoxShape>(Bt(half)));
        auto& t = triggers.emplace_back(std::make_unique<btCollisionObject>());
        t->setCollisionShape(shapes.back().get());
        t->setCollisionFlags(flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        t->setWorldTransform(at);
        t->forceActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(t.get(), btBroadphaseProxy::SensorTrigger,
                                 btBroadphaseProxy::AllFilter);
        return t.get();
    }

    explicit Raw(int floors) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        for (int f = 0; f < floors; ++f) {
            AddTrigger(
                kFloorHalf,
                btTransform(btQuaternion::getIdentity(),
                            btVector3(0.0f, kFloorHeight * (static_cast<float>(f) + 0.5f), 0.0f)),
                btCollisionObject::CF_STATIC_OBJECT);
            for (int c = 0; c < kCells; ++c) {
                const Slot slot = CellSlot(f, c);
                shapes.push_back(std::make_unique<btBoxShape>(Bt(kCellHalf)));
                btCollisionShape* shape = shapes.back().get();
                const bool kinematic = f == 0;
                btVector3 inertia(0, 0, 0);
                if (!kinematic) shape->calculateLocalInertia(1.0f, inertia);
                btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : 1.0f, nullptr,
                                                              shape, inertia);
                info.m_friction = 0.5f;
                info.m_angularDamping = 0.05f;
                // The start transform also seeds the previous pose a kinematic speed comes from.
                info.m_startWorldTransform = Bt(slot);
                auto& body = cells.emplace_back(std::make_unique<btRigidBody>(info));
                if (kinematic) {
                    body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
                } else {
                    body->setLinearFactor(btVector3(0, 1, 0));
                    body->setAngularFactor(0.0f);
                }
                body->forceActivationState(DISABLE_DEACTIVATION);
                world.addRigidBody(body.get());
                btCollisionObject* sensor =
                    AddTrigger(kSensorHalf, Bt(slot), btCollisionObject::CF_KINEMATIC_OBJECT);
                sensor->setIgnoreCollisionCheck(body.get(), true);
                sensors.push_back(sensor);
                slots.push_back(slot);
            }
        }
    }

    void Lift(bool falling) {
        const int total = static_cast<int>(cells.size());
        for (int i = 0; i < total; ++i) {
            if (!Falls(i, total, falling)) continue;
            cells[i]->setWorldTransform(Bt(slots[i], kDropHeight));
            cells[i]->setInterpolationWorldTransform(Bt(slots[i], kDropHeight));
            cells[i]->setLinearVelocity(btVector3(0, 0, 0));
        }
    }

    // Sensors ride along with their awake cells, as any trigger fixed to a body must.
    void Step() {
        world.stepSimulation(platform::PhysicsWorld::kStep, 0, platform::PhysicsWorld::kStep);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->isActive() && !cells[i]->isStaticOrKinematicObject()) {
                sensors[i]->setWorldTransform(cells[i]->getWorldTransform());
            }
        }
    }
};

// Settles the tower for a second, then times single steps; falling cells are lifted again with the
// clock stopped.
template <class World>
void BM_TowerStep(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    const bool falling = state.range(1) != 0;
    World w(floors);
    for (int i = 0; i < 50; ++i)
        w.Step();
    w.Lift(falling);
    int step = 0;
    for (auto _ : state) {
        w.Step();
        if (falling && ++step % kDropPeriod == 0) {
            state.PauseTiming();
            w.Lift(true);
            state.ResumeTiming();
        }
    }
}

void TowerArgs(benchmark::internal::Benchmark* b) {
    b->Args({10, 0})->Args({10, kFalling})->Args({40, 0});
    b->Unit(benchmark::kMicrosecond);
}

const auto* const kOurs =
    benchmark::RegisterBenchmark("BM_TowerStep/ours", BM_TowerStep<Ours>) -> Apply(TowerArgs);
const auto* const kBullet =
    benchmark::RegisterBenchmark("BM_TowerStep/bullet", BM_TowerStep<Raw>) -> Apply(TowerArgs);

}  // namespace
