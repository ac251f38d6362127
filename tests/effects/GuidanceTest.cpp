// The tutorial spotlights: the hole starts as large as the screen, centred on the target, and
// shrinks onto it; touches on the target pass through the overlay.
#include "effects/Guidance.h"
#include "platform/UiTestScene.h"
#include "platform/anim/SmoothDamp.h"
#include "platform/ui/UiRaycast.h"
#include "support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace uitest;

// Sets up a target and an overlay that covers the whole 720 by 1280 screen. Positions count from
// the middle, so the corners lie at 360 to the sides and 640 up and down, which is where the
// distances in the tests come from.
class Guidance : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the scene must stay declared
    // above the two widgets taken from it.
    Guidance()
        : target(ui.Widget("target", {100, 200}, {100, 50}).GetComponent<Image>()),
          overlay(ui.Widget("overlay", {0, 0}, {720, 1280})) {}

    // Gives -1 both without a material and for a parameter never set. No hole has that size, so it
    // stands for "nothing shown yet".
    float Slider(const char* name) const {
        const auto& material = overlay.GetComponent<Image>()->m_material;
        return material ? material->Parameters().Float(name, -1.0f) : -1.0f;
    }
    // Reads the material without a check, so call it only after a guide has put one on the
    // overlay.
    glm::vec4 Center() const {
        return overlay.GetComponent<Image>()->m_material->Parameters().Vector("_Center", {});
    }

    testing_support::FreshRuntime runtime;  // first: the rest starts in the fresh runtime
    UiScene ui;
    Image* target;
    GameObject& overlay;
};

TEST_F(Guidance, RectHoleStartsScreenSizedOnTheTargetAndShrinksOntoIt) {
    auto& guide = overlay.AddComponent<RectGuidanceController>();
    ui.Frame({});
    EXPECT_EQ(Slider("_SliderX"), -1.0f) << "nothing before showGuide";
    guide.setGuideTarget(target);
    guide.showGuide();
    EXPECT_EQ(overlay.GetComponent<Image>()->m_material->Shader(), "UI/RectGuidance");
    EXPECT_EQ(Center(), glm::vec4(100, 200, 0, 0));
    // Half the target's 100 by 50: the sliders are measured from the centre to the edge.
    EXPECT_FLOAT_EQ(guide._targetWidth, 50.0f);
    EXPECT_FLOAT_EQ(guide._targetHeight, 25.0f);
    // Corners 0 and 2 (bottom-left, top-right) set the width, 1 and 3 the height.
    EXPECT_FLOAT_EQ(Slider("_SliderX"), std::hypot(460.0f, 840.0f));
    // For the target at (100, 200) the bottom-right corner is 260 across and 840 down. It beats
    // the top-left one at 460 and 440, so it sets the height.
    EXPECT_FLOAT_EQ(Slider("_SliderY"), std::hypot(260.0f, 840.0f));
    float width = Slider("_SliderX");
    for (int frame = 0; frame < 10; ++frame) {
        ui.Frame({});
        ASSERT_LT(Slider("_SliderX"), width);
        width = Slider("_SliderX");
    }
    EXPECT_GT(width, 200.0f) << "a fifth of a second in, still closing";
    for (int frame = 0; frame < 200; ++frame)
        ui.Frame({});
    EXPECT_NEAR(Slider("_SliderX"), 50.0f, 0.05f);
    EXPECT_NEAR(Slider("_SliderY"), 25.0f, 0.05f);
    // The damping comes down from above and must not overshoot, or the hole would cut into the
    // target for a moment.
    EXPECT_GE(Slider("_SliderY"), 25.0f) << "never inside the target";
}

TEST_F(Guidance, RectHoleWidthComesFromOneDiagonalsCornersHeightFromTheOther) {
    // Below the middle and right of it: the top-left corner, the farthest, feeds the height.
    target->GetTransform().SetLocalPosition({100, -200, 0});
    auto& guide = overlay.AddComponent<RectGuidanceController>();
    guide.setGuideTarget(target);
    guide.showGuide();
    EXPECT_FLOAT_EQ(Slider("_SliderX"), std::hypot(260.0f, 840.0f));  // top-right
    EXPECT_FLOAT_EQ(Slider("_SliderY"), std::hypot(460.0f, 840.0f));  // top-left
}

TEST_F(Guidance, CircleHoleStartsAtTheFarthestCornerAndShrinksToTheTargetsHalfDiagonal) {
    auto& guide = overlay.AddComponent<CircleGuidanceController>();
    guide.Target = target;
    // This guide needs no show call: the first frame both sets it up and shrinks it by one step.
    // The starting size is therefore never seen here, only bounded from both sides below.
    ui.Frame({});
    EXPECT_EQ(overlay.GetComponent<Image>()->m_material->Shader(), "UI/CircleGuidance");
    EXPECT_EQ(Center(), glm::vec4(100, 200, 0, 0));
    EXPECT_FLOAT_EQ(guide._radius, std::hypot(100.0f, 50.0f) / 2.0f);
    EXPECT_LT(Slider("_Slider"), std::hypot(460.0f, 840.0f));
    EXPECT_GT(Slider("_Slider"), std::hypot(460.0f, 840.0f) - 100.0f)
        << "one frame of shrinking from the farthest corner";
    // From rest, damped over half a second.
    float velocity = 0.0f;
    // The velocity is carried from this call into the one for the next frame, so the two expected
    // values must be computed in this order.
    float expected =
        platform::SmoothDamp(std::hypot(460.0f, 840.0f), guide._radius, velocity, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Slider("_Slider"), expected);
    ui.Frame({});
    expected = platform::SmoothDamp(expected, guide._radius, velocity, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Slider("_Slider"), expected);
    for (int frame = 0; frame < 200; ++frame)
        ui.Frame({});
    EXPECT_NEAR(Slider("_Slider"), guide._radius, 0.05f);
}

TEST_F(Guidance, TouchesOnTheTargetPassThroughTheOverlayOthersDoNot) {
    auto& pass = overlay.AddComponent<GuidanceEventPenetrate>();
    EXPECT_TRUE(pass.RaycastLocationValid(ui.Screen({100, 200})))
        << "without a target the overlay takes every touch";
    auto& guide = overlay.AddComponent<RectGuidanceController>();
    guide.setGuideTarget(target);
    guide.showGuide();
    // Nothing here hands the target to the pass-through component; it has to have it by the time
    // the guide is shown.
    EXPECT_EQ(pass._targetImage.Get(), target);
    struct Case {
        glm::vec2 at;
        bool overlayTakes;
    };
    // The target covers 50 to 150 across and 175 to 225 up. The points lie just inside its
    // top-right corner and 2 units beyond its right and top edges.
    for (Case c : {Case{{100, 200}, false},
                   {{149, 224}, false},
                   {{152, 200}, true},
                   {{100, 227}, true},
                   {{-300, -500}, true}}) {
        EXPECT_EQ(pass.RaycastLocationValid(ui.Screen(c.at)), c.overlayTakes)
            << c.at.x << ", " << c.at.y;
    }
    // The target would itself count as UI under the pointer. With its raycast off, only the
    // overlay could still answer, so a miss proves the hole.
    target->m_raycastTarget = false;
    EXPECT_FALSE(platform::IsOverUi(ui.scene, ui.Screen({100, 200})))
        << "the hole lets the pointer through to what lies beneath";
    EXPECT_TRUE(platform::IsOverUi(ui.scene, ui.Screen({0, 0})));
}

}  // namespace
