// A running scene with physics hooked into a frame loop, for the component tests.
#pragma once

#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace physicstest {

using Journal = std::vector<std::string>;

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        platform::SceneLoading::Reset();
        platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Physics"));
        platform::Physics::Install(loop);
    }
    ~SceneTest() override { platform::SceneLoading::Reset(); }

    platform::Scene& scene() { return *platform::SceneLoading::Active(); }
    platform::GameObject& Make(std::string name, platform::GameObject* parent = nullptr) {
        return scene().CreateObject(
            {.name = std::move(name), .parent = parent ? &parent->GetTransform() : nullptr});
    }
    void Frame() { loop.Tick(platform::PhysicsWorld::kStep); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    Journal Take() { return std::exchange(journal, {}); }

    platform::FrameLoop loop;
    Journal journal;
};

}  // namespace physicstest
