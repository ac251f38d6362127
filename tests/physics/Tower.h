// A test tower: rings of box cells on a kinematic bottom ring, the cells locked upright.
#pragma once

#include "platform/physics/detail/PhysicsWorld.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

namespace towertest {

constexpr int kCellsPerRing = 12;
constexpr float kRingRadius = 6.0f;  // cell centres; inner faces at 5, outer at 7
constexpr glm::vec3 kCellSize{2.5f, 4.5f, 2.0f};
constexpr float kFloorHeight = 4.5f;

inline platform::Pose CellPose(int floor, int cell) {
    const float angle = glm::radians(360.0f / kCellsPerRing * static_cast<float>(cell));
    const glm::quat turn = glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 position =
        turn * glm::vec3(0.0f, 0.0f, kRingRadius) +
        glm::vec3(0.0f, kFloorHeight * (static_cast<float>(floor) + 0.5f), 0.0f);
    return {position, turn};
}

struct Tower {
    std::vector<std::vector<platform::BodyId>> cells;  // [floor][cell]
    std::vector<std::vector<platform::ColliderId>> boxes;

    void Remove(platform::PhysicsWorld& world, int floor, int cell) const {
        world.DestroyCollider(boxes[floor][cell]);
        world.DestroyBody(cells[floor][cell]);
    }
};

// Floor 0 is kinematic; the others are dynamic cells of mass 1 with the vertical lock on.
inline Tower BuildTower(platform::PhysicsWorld& world, int floors, bool canSleep) {
    Tower tower;
    for (int f = 0; f < floors; ++f) {
        auto& ring = tower.cells.emplace_back();
        auto& boxes = tower.boxes.emplace_back();
        for (int c = 0; c < kCellsPerRing; ++c) {
            platform::BodyDef body;
            body.name = "cell";
            body.pose = CellPose(f, c);
            body.isKinematic = f == 0;
            body.canSleep = canSleep;
            body.verticalLock = true;
            const platform::BodyId id = world.CreateBody(body);
            platform::ColliderDef box;
            box.name = "cell";
            box.size = kCellSize;
            box.body = id;
            boxes.push_back(world.CreateCollider(box));
            ring.push_back(id);
        }
    }
    return tower;
}

constexpr float kCoreGap = 0.2f;  // between a cell's inner face and the core

// A static core inside the rings: one thin plate per cell, kCoreGap inside its inner face, so a
// struck cell cannot be pushed into the hollow.
inline void AddCore(platform::PhysicsWorld& world, int floors) {
    const float inner = kRingRadius - kCellSize.z * 0.5f - kCoreGap;
    for (int f = 0; f < floors; ++f) {
        for (int c = 0; c < kCellsPerRing; ++c) {
            const platform::Pose cell = CellPose(f, c);
            platform::ColliderDef plate;
            plate.name = "core";
            plate.size = glm::vec3(2.0f * inner * std::tan(glm::radians(180.0f / kCellsPerRing)),
                                   kFloorHeight, 0.2f);
            plate.pose = {cell.rotation * glm::vec3(0.0f, 0.0f, inner - 0.1f) +
                              glm::vec3(0.0f, cell.position.y, 0.0f),
                          cell.rotation};
            world.CreateCollider(plate);
        }
    }
}

inline float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

}  // namespace towertest
