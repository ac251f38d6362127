// The frame-rate label, the over-the-UI queries, the particle mask and the dress-up swap.
#include "effects/MyMask.h"
#include "effects/ShowFPS.h"
#include "effects/SkeletonAnimationDressup.h"
#include "effects/UiQueries.h"
#include "platform/BuiltInComponents.h"
#include "platform/UiTestScene.h"
#include "platform/render/ParticleBurst.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Texture.h"
#include "platform/run/Time.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Text.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;

// Each frame adds one to the count. Once more than the interval of real time has gone by since
// m_lastInterval, the rate is the count divided by that time, and the count returns to zero. The
// test sets both fields by hand to avoid running dozens of frames.
TEST(ShowFps, CountsFramesOverRealSecondsPastTheInterval) {
    UiScene ui;
    GameObject& label = ui.scene.CreateObject({.name = "fps"});
    auto& text = label.AddComponent<Text>();
    auto& fps = label.AddComponent<ShowFPS>();
    ui.Frame({});
    EXPECT_EQ(fps.m_frames, 1);
    EXPECT_EQ(text.m_text, "FPS:0.00");
    // Read after the first frame, so the next frame falls 0.02 s later and the ages below can be
    // worked out from it.
    float now = float(platform::Time::RealtimeSinceStartup());
    fps.m_frames = 23;  // 24 counted at the next frame, 0.48 s on: not yet past the interval
    fps.m_lastInterval = now - 0.46f;
    ui.Frame({});
    EXPECT_EQ(fps.m_frames, 24);
    EXPECT_EQ(fps.m_fps, 0.0f);
    fps.m_frames = 29;  // 30 counted, 0.6 s on
    // The clock now stands at now + 0.02 and the coming frame adds another 0.02, so the interval
    // measures 0.58 + 0.02 = 0.6 s, and 30 / 0.6 is 50.
    fps.m_lastInterval = now + 0.02f - 0.58f;
    ui.Frame({});
    EXPECT_EQ(fps.Label(), "FPS:50.00");
    EXPECT_EQ(text.m_text, "FPS:50.00");
    EXPECT_EQ(fps.m_frames, 0) << "the count starts again";
}

// The three kinds of query differ in what they take: a screen position, a canvas with a position,
// or a finger's id. The last one needs that finger to be down, whatever lies under the pointer.
TEST(ClickIsOverUi, AnswersForFingersPositionsAndOneCanvas) {
    UiScene ui;
    // Widgets are centred on their position, so this one reaches 50 to each side: (10, 10) is on
    // it and (300, 300) is not.
    ui.Widget("button", {0, 0}, {100, 100});
    ClickIsOverUI& query = ClickIsOverUI::Instance;
    EXPECT_TRUE(query.IsPointerOverUIObject(ui.Screen({10, 10})));
    EXPECT_FALSE(query.IsPointerOverUIObject(ui.Screen({300, 300})));
    EXPECT_TRUE(query.IsPointerOverUIObject(*ui.canvas, ui.Screen({10, 10})));
    EXPECT_FALSE(query.IsPointerOverUIObject(0)) << "no finger is down";
    ui.Down({10, 10});
    EXPECT_TRUE(query.IsPointerOverUIObject(0));
    EXPECT_FALSE(query.IsPointerOverUIObject(1)) << "only the pointer's own finger is down";
    EXPECT_FALSE(query.IsPointerOverUIObject(3));
    // The finger is still down but has left the button, so the answer follows its current position
    // and not where the press began.
    ui.MoveTo({300, 300});
    EXPECT_FALSE(query.IsPointerOverUIObject(0));
}

// The label is built from a shipped resource, which is why the runtime, the component registry and
// an active scene are set up before the first call.
TEST(FloatingText, ComesFromItsTemplateAtTheWorldPointInTheFontSizeAndColourAsked) {
    testing_support::FreshRuntime runtime(testing_support::kShippedResources);
    platform::RegisterBuiltInComponents(platform::ComponentRegistry::Global());
    platform::SceneLoading::Replace(std::make_unique<platform::Scene>("Texts"));
    platform::Scene& scene = *platform::SceneLoading::Active();
    GameObject& parent = scene.CreateObject({.name = "holder"});
    // An offset and scaled parent tells world and local placement apart. The world point (1, 2, 3)
    // is the local point (-2, 1, 1.5) here, so a position set locally by mistake would fail.
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    struct Case {
        glm::vec4 colour;
        bool white;  // asked without a colour
    };
    for (Case c : {Case{glm::vec4(1.0f), true}, Case{{1.0f, 0.2f, 0.1f, 0.5f}, false}}) {
        SCOPED_TRACE(c.white ? "white" : "coloured");
        GameObject* shown =
            c.white ? UiUtil::Instance().ShowText(parent.GetTransform(), {1, 2, 3}, "Nice!", 40)
                    : UiUtil::Instance().ShowText(parent.GetTransform(), {1, 2, 3}, "Nice!",
                                                  c.colour, 40);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(shown->GetTransform().Position(), glm::vec3(1, 2, 3));
        // Only the position is given in world space. The local scale is 1, so the label still
        // grows with its parent's scale of 2.
        EXPECT_EQ(shown->GetTransform().LocalScale(), glm::vec3(1.0f));
        const auto* label = shown->GetComponent<Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->m_text, "Nice!");
        EXPECT_EQ(label->m_fontSize, 40);
        EXPECT_EQ(label->m_color, c.colour);
    }
    // Both calls left their label under the holder; the second does not replace or reuse the
    // first.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    // The active scene is global, so it is dropped here for the tests that follow.
    platform::SceneLoading::Reset();
}

TEST(MyMaskClip, WorldRectangleFromTheMaskRectAndTheScreenAspect) {
    // Portrait 9 : 16 is narrower than 2 : 3: the rectangle shrinks by 1.5 / (9 / 16).
    glm::vec4 narrow = MyMask::ClipRect({-50, -25, 100, 50}, {100, 200}, 9.0f / 16.0f);
    float a = 1.5f / (9.0f / 16.0f);
    EXPECT_NEAR(narrow.x, 0.5f / a, 1e-6f);
    EXPECT_NEAR(narrow.y, 1.75f / a, 1e-6f);
    EXPECT_NEAR(narrow.z, 1.5f / a, 1e-6f);
    EXPECT_NEAR(narrow.w, 2.25f / a, 1e-6f);
    EXPECT_EQ(MyMask::ClipRect({-50, -25, 100, 50}, {100, 200}, 1.5f),
              glm::vec4(0.5f, 1.75f, 1.5f, 2.25f));
    EXPECT_EQ(MyMask::ClipRect({0, 0, 100, 100}, {0, 0}, 2.0f), glm::vec4(0, 0, 1, 1));
    // Either side of 3 : 2, where the shrinking stops.
    struct Case {
        float aspect, shrink;
    };
    // At 1.4 the far corner shrinks to about 0.933; from 1.5 upward it stays at 1, however wide
    // the screen gets.
    for (Case c : {Case{1.4f, 1.5f / 1.4f}, Case{1.5f, 1.0f}, Case{1.6f, 1.0f}, Case{2.5f, 1.0f}}) {
        SCOPED_TRACE(c.aspect);
        glm::vec4 clip = MyMask::ClipRect({0, 0, 100, 100}, {0, 0}, c.aspect);
        EXPECT_FLOAT_EQ(clip.z, 1.0f / c.shrink);
        EXPECT_FLOAT_EQ(clip.w, 1.0f / c.shrink);
    }
}

TEST(MyMaskClip, WritesItsRectangleIntoTheParticlesBelowIt) {
    UiScene ui;
    GameObject& mask = ui.Widget("mask", {0, 0}, {200, 100});
    // The effect has to be a child of the mask, since the mask looks for particles beneath itself.
    GameObject& effect = ui.scene.CreateObject({.name = "fx", .parent = &mask.GetTransform()});
    auto& burst = effect.AddComponent<platform::ParticleBurst>();
    mask.AddComponent<MyMask>();
    ui.Frame({});
    ASSERT_TRUE(burst.m_material);
    // The widget is centred, so its rectangle starts at minus half its size. The offset is where
    // the screen's origin lies on the canvas, and 720 / 1280 is below 1.5, so the shrinking takes
    // part too.
    glm::vec4 expected = MyMask::ClipRect({-100, -50, 200, 100}, ui.canvas->ScreenToCanvas({0, 0}),
                                          720.0f / 1280.0f);
    const auto& p = burst.m_material->Parameters();
    EXPECT_FLOAT_EQ(p.Float("_MinX", 0), expected.x);
    EXPECT_FLOAT_EQ(p.Float("_MinY", 0), expected.y);
    EXPECT_FLOAT_EQ(p.Float("_MaxX", 0), expected.z);
    EXPECT_FLOAT_EQ(p.Float("_MaxY", 0), expected.w);
}

// The slot's attachment is replaced by a new one that keeps the old placement but draws from a
// page made for the given texture. The returned material is the one on that page, and null means
// the slot was left alone.
TEST(Dressup, PutsACopyOfTheRegionShowingTheWholeTextureOnTheSlot) {
    // Four bytes for each of the 64 * 32 pixels.
    auto texture = std::make_shared<platform::Texture>("Texture/Skin/hat", 64, 32,
                                                       std::vector<std::uint8_t>(64 * 32 * 4));
    auto old = std::make_shared<platform::RegionAttachment>("hat");
    old->path = "hat_old";
    old->x = 3;
    old->y = -4;
    old->rotation = 30;
    old->scaleX = 2;
    old->scaleY = 0.5f;
    old->width = 40;
    old->height = 20;
    // These corners deliberately do not match the size and scale above, so they can only come out
    // equal if they are copied and not computed again.
    old->offset = {1, 2, 3, 4, 5, 6, 7, 8};
    platform::Slot slot{"head", old};

    auto material = SkeletonAnimationDressup::CreateRegionAttachmentByTexture(&slot, texture);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Shader(), "Sprites/Default");
    EXPECT_EQ(material->TexturePath(), "Texture/Skin/hat");
    EXPECT_EQ(material->Path(), "") << "made here, no resource";
    const platform::Color& tint = material->GetColor();
    EXPECT_EQ(glm::vec4(tint.r, tint.g, tint.b, tint.a), glm::vec4(1)) << "the texture untinted";
    EXPECT_EQ(material->Offset(), glm::vec2(0));
    auto* made = dynamic_cast<platform::RegionAttachment*>(slot.attachment.get());
    ASSERT_NE(made, nullptr);
    // The test still holds the old attachment, so its address cannot have been reused and the
    // comparison is reliable.
    EXPECT_NE(made, old.get());
    EXPECT_EQ(made->Name(), "hat");
    EXPECT_EQ(made->path, "hat_old");
    EXPECT_EQ(glm::vec4(made->x, made->y, made->rotation, made->scaleX), glm::vec4(3, -4, 30, 2));
    EXPECT_EQ(glm::vec3(made->scaleY, made->width, made->height), glm::vec3(0.5f, 40, 20));
    EXPECT_EQ(made->offset, old->offset);
    // The pairs run (0,0), (0,1), (1,1), (1,0): the corners of the full texture, whatever part the
    // old region showed.
    EXPECT_EQ(made->uvs, (std::array<float, 8>{0, 0, 0, 1, 1, 1, 1, 0}));
    ASSERT_TRUE(made->region && made->region->page);
    const platform::AtlasPage& page = *made->region->page;
    EXPECT_EQ(page.name, "Texture/Skin/hat");
    EXPECT_EQ(glm::ivec2(page.width, page.height), glm::ivec2(64, 32));
    EXPECT_EQ(page.uWrap, platform::TextureWrap::ClampToEdge);
    EXPECT_EQ(page.vWrap, platform::TextureWrap::ClampToEdge);
    EXPECT_EQ(page.material, material);

    // A slot without an attachment has no placement to copy, so it is refused, as are a null slot
    // and a null texture.
    platform::Slot empty{"hand", nullptr};
    EXPECT_FALSE(SkeletonAnimationDressup::CreateRegionAttachmentByTexture(&empty, texture));
    EXPECT_FALSE(SkeletonAnimationDressup::CreateRegionAttachmentByTexture(nullptr, texture));
    EXPECT_FALSE(SkeletonAnimationDressup::CreateRegionAttachmentByTexture(&slot, nullptr));
    // A plain attachment has no region fields either; it is refused and stays on its slot.
    platform::Slot other{"body", std::make_shared<platform::Attachment>("box")};
    EXPECT_FALSE(SkeletonAnimationDressup::CreateRegionAttachmentByTexture(&other, texture));
    EXPECT_EQ(other.attachment->Name(), "box");
}

}  // namespace
