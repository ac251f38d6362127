// The pop-ups: a text drifting away, the reward bounce, the noise flash, and the fixers that
// keep effects in order, on a layer and in place.
#include "effects/Noise_UI.h"
#include "effects/ParticleFixers.h"
#include "effects/PopUps.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/LayerNames.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RuntimeFixture.h"

namespace {

using PopUps = platform::testing::TweenRuntimeTest;

TEST_F(PopUps, ScoreShowRisesFiftyAndFadesThenIsGoneAtOnePointTwo) {
    auto& holder = Make("holder");
    auto& show = Make("show", &holder);
    show.GetTransform().SetLocalPosition({0, 30, 0});
    auto& text = show.AddComponent<platform::Text>();
    show.AddComponent<ScoreShowView>().m_Txt = &text;
    // This reference turns false once the object is destroyed. The plain references to the object
    // and its text must not be used after that, so the last checks go through this one and the
    // holder.
    platform::Ref<platform::GameObject> alive = show;
    Frames(19, 0.01f);  // 0.19 s: waiting
    EXPECT_EQ(show.GetTransform().LocalPosition().y, 30.0f);
    EXPECT_EQ(text.m_color.a, 1.0f);
    Frames(51, 0.01f);  // 0.7 s: on the way
    EXPECT_GT(text.m_color.a, 0.0f);
    EXPECT_LT(text.m_color.a, 1.0f);
    // The frames add up: 19 + 51 + 48 make 1.18 s, when the text has risen from 30 to 80 and still
    // exists. Four more pass 1.2 s, when it is removed.
    Frames(48, 0.01f);  // 1.18 s
    EXPECT_TRUE(alive);
    EXPECT_NEAR(show.GetTransform().LocalPosition().y, 80.0f, 0.5f);
    Frames(4, 0.01f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
}

TEST_F(PopUps, RewardBouncesThroughItsScalesOnceEachTimeItShows) {
    auto& dialog = Make("dialog", nullptr, false);
    // Starts almost invisible, so the scale of 1 right after activation must come from the
    // component and not from the setup.
    dialog.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    dialog.AddComponent<PopRewardEff>();
    for (int show = 0; show < 2; ++show) {
        dialog.SetActive(true);
        EXPECT_EQ(dialog.GetTransform().LocalScale(), glm::vec3(1)) << "whole when shown";
        struct Point {
            int frames;  // of 10 ms, from the start
            float scale;
        };
        int done = 0;
        // The frame counts run from the moment of showing, so only the difference to the last
        // point is played: 17, then 13, 13, 17 and 40. The last point, long after the bounce,
        // shows that it does not repeat.
        for (Point p : {Point{17, 1.35f}, {30, 0.9f}, {43, 1.15f}, {60, 1.0f}, {100, 1.0f}}) {
            Frames(p.frames - done, 0.01f);
            done = p.frames;
            EXPECT_NEAR(dialog.GetTransform().LocalScale().x, p.scale, 0.01f) << p.frames;
            EXPECT_NEAR(dialog.GetTransform().LocalScale().y, p.scale, 0.01f) << p.frames;
            // Only x and y bounce; z keeps its 1 throughout.
            EXPECT_EQ(dialog.GetTransform().LocalScale().z, 1.0f);
        }
        dialog.SetActive(false);
    }
    dialog.SetActive(true);
    Frames(20, 0.01f);
    dialog.SetActive(false);
    dialog.SetActive(true);  // shown again mid-bounce: the bounce starts over
    // Were the first bounce still running, two tweens would drive the same scale and the peak
    // below would be missed.
    EXPECT_EQ(platform::Tweens::Main().ActiveCount(), 1u) << "the first bounce is gone";
    Frames(17, 0.01f);
    EXPECT_NEAR(dialog.GetTransform().LocalScale().x, 1.35f, 0.01f);
}

TEST_F(PopUps, NoiseFlashFollowsItsCurveAndGivesTheMaterialBackTwice) {
    auto& panel = Make("panel");
    auto& image = panel.AddComponent<platform::Image>();
    auto& noise = panel.AddComponent<Noise_UI>();
    noise.graphic = &image;
    noise.intensity = 2.0f;
    ASSERT_TRUE(noise.material_Noice);
    EXPECT_EQ(noise.material_Noice->Shader(), "UI/Noise");
    // Supplies the frame time that the first step inside Shake uses. That step and the 25 frames
    // below make 26 steps of 0.01, hence the 0.26.
    Frame(0.01f);
    noise.Shake();  // its first step runs at once, with the last frame's time
    EXPECT_EQ(image.m_material, noise.material_Noice);
    EXPECT_FLOAT_EQ(noise.lifeTime, 1.0f);
    // Stays readable after the image has let the material go, because the component still holds
    // it.
    const auto& p = noise.material_Noice->Parameters();
    Frames(25, 0.01f);
    EXPECT_NEAR(noise.currentTime, 0.26f, 1e-4f);
    EXPECT_FLOAT_EQ(p.Float("_ProgressRate", -1), noise.currentTime);
    // The strength is the curve's value times the intensity. With an intensity of 2 it peaks at
    // 2.0, half a second in.
    EXPECT_FLOAT_EQ(p.Float("_ShakeStrength", -1), 2.0f * noise.curve.Evaluate(noise.currentTime));
    EXPECT_GT(p.Float("_ShakeStrength", -1), 1.0f);
    Frames(24, 0.01f);
    EXPECT_NEAR(p.Float("_ShakeStrength", -1), 2.0f, 0.01f) << "at the peak";
    Frames(60, 0.01f);
    EXPECT_EQ(image.m_material, nullptr) << "given back when the curve ends";
    EXPECT_GE(p.Float("_ProgressRate", -1), 1.0f);

    noise.Shake();
    noise.Shake();  // two flashes on one material and one clock
    // One flash alone would move the clock by only about 0.6 in 60 frames and still hold the
    // material. Two of them move it by 0.02 a frame and pass the end at 1.0.
    Frames(60, 0.01f);
    EXPECT_EQ(image.m_material, nullptr);
}

TEST_F(PopUps, DepthRaisesLowOrdersBelowEffectsOnceAndSetsNegativeOnes) {
    auto& root = Make("root");
    auto& effect = Make("effect", &root);
    effect.AddComponent<platform::ParticleBurst>().m_sortingOrder = 3;
    auto& glow = Make("glow", &effect);
    // Lies below an effect like the others but starts above the order of 10, to show that the
    // raise skips it.
    auto& high = glow.AddComponent<platform::ParticleBurst>();
    high.m_sortingOrder = 15;
    auto& plain = Make("plain", &root);
    // The control: it has neither particles nor a skeleton above it, so none of the orders set
    // below may touch it.
    auto& mesh = plain.AddComponent<platform::MeshRenderer>();
    mesh.m_sortingOrder = 1;
    auto& skeleton = Make("skeleton", &root);
    skeleton.AddComponent<platform::SkeletonAnimation>();
    auto& part = Make("part", &skeleton);
    auto& partMesh = part.AddComponent<platform::MeshRenderer>();
    partMesh.m_sortingOrder = 9;

    auto& depth = root.AddComponent<ParticalDepth>();
    depth.order = 10;
    // Three frames, to show that the raise happens once: 3 becomes 13, which is no longer below
    // 10, so the next frames leave it alone.
    Frames(3);
    EXPECT_EQ(effect.GetComponent<platform::ParticleBurst>()->m_sortingOrder, 13);
    EXPECT_EQ(high.m_sortingOrder, 15) << "already at or above the order";
    EXPECT_EQ(mesh.m_sortingOrder, 1) << "not below an effect";
    EXPECT_EQ(partMesh.m_sortingOrder, 19) << "below a skeletal animation";

    // A negative order is written as it is instead of being added, and it also replaces orders
    // that were higher, such as the 15.
    depth.order = -5;
    Frame();
    EXPECT_EQ(effect.GetComponent<platform::ParticleBurst>()->m_sortingOrder, -5);
    EXPECT_EQ(high.m_sortingOrder, -5);
    EXPECT_EQ(partMesh.m_sortingOrder, -5);
    EXPECT_EQ(mesh.m_sortingOrder, 1);

    depth.order = 0;  // nothing to raise by, nothing to set
    // The orders of -5 are below 0, but raising them by 0 changes nothing.
    Frame();
    EXPECT_EQ(effect.GetComponent<platform::ParticleBurst>()->m_sortingOrder, -5);
    EXPECT_EQ(partMesh.m_sortingOrder, -5);
    depth.order = -1;
    Frame();
    EXPECT_EQ(effect.GetComponent<platform::ParticleBurst>()->m_sortingOrder, -1);
    EXPECT_EQ(partMesh.m_sortingOrder, -1);
    EXPECT_EQ(mesh.m_sortingOrder, 1);
}

TEST_F(PopUps, LayerAndPlacementFixersReachEveryObjectBelow) {
    auto& root = Make("root");
    auto& child = Make("child", &root);
    auto& grandchild = Make("grandchild", &child);
    // The only object with particles. The placement fixer must move this one alone, while the
    // layer fixer reaches all three.
    grandchild.AddComponent<platform::ParticleBurst>();
    child.GetTransform().SetLocalPosition({1, 2, 3});
    auto& layer = root.AddComponent<UpdateLayer>();
    layer.m_layer = "UI";
    root.AddComponent<UpdatePartical>();
    Frame();
    for (auto* object : {&root, &child, &grandchild})
        EXPECT_EQ(object->Layer(), 5) << object->Name();
    // The place and scale are fixed values, written over whatever the object had.
    EXPECT_EQ(grandchild.GetTransform().LocalPosition(), glm::vec3(0, 0, -200));
    EXPECT_EQ(grandchild.GetTransform().LocalScale(), glm::vec3(5));
    EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, 2, 3)) << "no particles here";

    // Captures from here on, so the list holds only what the unknown name causes. Three frames
    // give one warning, not three, and the objects keep the layer they had.
    platform::LogCapture log;
    layer.m_layer = "Nowhere";
    Frames(3);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"UpdateLayer on \"root\": no layer is named \"Nowhere\""});
}

}  // namespace
