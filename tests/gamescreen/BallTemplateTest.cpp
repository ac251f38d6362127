// The ball template is checked before any ball is made from it.
#include "engine/audio/AudioObject.h"
#include "gamescreen/MainGameView.h"
#include "platform/BuiltInComponents.h"
#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "playfield/PlayfieldSetup.h"
#include "rules/GameManager.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::LogLevel;

// The errors logged while a game screen in a runtime on `resources` makes one ball.
std::vector<std::string> MakeOneBall(const std::filesystem::path& resources, bool& made) {
    // The component types are registered before any ball is asked for, because the template names
    // its parts by type, such as Rigidbody and SphereCollider.
    testing_support::FreshRuntime runtime(resources);
    auto& registry = platform::ComponentRegistry::Global();
    platform::RegisterBuiltInComponents(registry);
    Engine::AudioObject::Register(registry);
    RegisterPlayfieldComponents(registry);
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Balls"));
    platform::Scene& scene = *platform::SceneLoading::Active();
    auto& screen = scene.CreateObject({}).AddComponent<MainGameView>();
    screen.m_ballBg = &scene.CreateObject({.name = "ballBg"}).GetTransform();
    // Enough balls for both addBall() calls below, so a missing ball comes from the template and
    // not from an empty stock.
    GameManager::Instance().m_ballNum = 5;
    // Capturing starts after the setup, so errors logged while the scene is put together are not
    // counted.
    platform::LogCapture log;
    screen.addBall();
    made = screen.m_ballNow != nullptr;
    screen.addBall();  // the next ball: made the same way
    made = made && screen.m_ballNow != nullptr;
    // The result is in `made` by now, since the screen goes with the scene. The log is read
    // afterwards, so errors logged while the scene is taken down count as well.
    platform::SceneLoading::Reset();
    return log.Texts(LogLevel::Error);
}

TEST(BallTemplate, ATemplateWithoutABodyOrASolidColliderIsRefusedNamingTheFile) {
    struct Case {
        const char* name;
        const char* text;
        const char* missing;
    };
    // The empty template lacks a collider too, yet one error about the Rigidbody is expected: the
    // body is checked first and the first lack ends the check.
    const Case cases[] = {
        {"empty", "{}", "a Rigidbody"},
        {"no body", R"({"name":"bullet_01","components":[{"type":"SphereCollider","radius":0.4}]})",
         "a Rigidbody"},
        {"only a trigger",
         R"({"name":"bullet_01","components":[{"type":"Rigidbody","mass":1},)"
         R"({"type":"SphereCollider","radius":0.55,"isTrigger":true}]})",
         "a collider that is not a trigger"},
        {"no collider", R"({"name":"bullet_01","components":[{"type":"Rigidbody","mass":1}]})",
         "a collider that is not a trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder resources;
        std::filesystem::create_directories(resources.Path() / "Prefab/Ball");
        resources.Write("Prefab/Ball/bullet_01.prefab", c.text);
        // Starts as the opposite of what is expected, so the check below cannot pass on a value
        // left untouched.
        bool made = true;
        auto errors = MakeOneBall(resources.Path(), made);
        EXPECT_FALSE(made);
        // MakeOneBall() calls addBall() twice, so a refusal reported per ball would give two
        // errors here.
        ASSERT_EQ(errors.size(), 1u) << "said once, not for every ball";
        EXPECT_EQ(errors[0], std::string("the ball template Prefab/Ball/bullet_01.prefab has no ") +
                                 c.missing + "; it is refused, no ball can be shot");
    }
}

TEST(BallTemplate, TheShippedTemplateMakesBalls) {
    bool made = false;
    auto errors = MakeOneBall(testing_support::kShippedResources, made);
    EXPECT_TRUE(made);
    // The message is built only if the check fails, that is with at least one error in the list,
    // so front() has something to return.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
