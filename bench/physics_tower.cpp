// One physics step of a tower of locked box cells, each with a neighbour sensor, plus one trigger
// volume per floor: our world (triggers compared, poses read back) against Bullet stepping the
// same bodies and trigger objects directly.
#include "platform/physics/PhysicsWorld.h"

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

struct Ours {
    platform::PhysicsWorld world;
    std::vector<platform::BodyId> cells;
    std::vector<Slot> slots;
    size_t events = 0;

    Ours(int floors) {
        for (int f = 0; f < floors; ++f) {
            platform::ColliderDef volume;
            volume.name = "floor";
            volume.size = kFloorHalf * 2.0f;
            volume.isTrigger = true;
            volume.pose.position =
                glm::vec3(0.0f, kFloorHeight * (static_cast<float>(f) + 0.5f), 0.0f);
            world.CreateCollider(volume);
            for (int c = 0; c < kCells; ++c) {
                const Slot slot = CellSlot(f, c);
                platform::BodyDef body;
                body.name = "cell";
                body.pose = {slot.position, slot.rotation};
                body.isKinematic = f == 0;
                body.canSleep = false;
                body.verticalLock = true;
                const platform::BodyId id = world.CreateBody(body);
                platform::ColliderDef box;
                box.name = "cell";
                box.size = kCellHalf * 2.0f;
                box.body = id;
                world.CreateCollider(box);
                box.size = kSensorHalf * 2.0f;
                box.isTrigger = true;
                world.CreateCollider(box);
                cells.push_back(id);
                slots.push_back(slot);
            }
        }
    }

    void Lift(bool falling) {
        const int total = static_cast<int>(cells.size());
        for (int i = 0; i < total; ++i) {
            if (!Falls(i, total, falling)) continue;
            world.SetBodyPose(
                cells[i], {slots[i].position + glm::vec3(0, kDropHeight, 0), slots[i].rotation});
            world.SetVelocity(cells[i], glm::vec3(0.0f));
        }
    }

    void Step() {
        events += world.Step().size();
        for (platform::BodyId id : world.MovedBodies())
            benchmark::DoNotOptimize(world.BodyPose(id));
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

    Raw(int floors) {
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
                auto& body = cells.emplace_back(std::make_unique<btRigidBody>(info));
                body->setWorldTransform(Bt(slot));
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

    void Step() {
        world.stepSimulation(platform::PhysicsWorld::kStep, 0, platform::PhysicsWorld::kStep);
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
