// The per-frame animations: the flip-book on an image, the bobbing float and the follower.
#include "effects/UGUISpriteAnimation.h"
#include "effects/WorldMotions.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using FrameAnimations = platform::testing::RuntimeTest;

// Each sprite gets its own path and size, so a check on either tells which frame was used: frame 3
// is 13 by 23.
std::vector<platform::Sprite> SpriteList(int count) {
    std::vector<platform::Sprite> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back({"Texture/frame" + std::to_string(i), 10 + i, 20 + i});
    return frames;
}

TEST_F(FrameAnimations, FlipBookShowsEveryOtherFrameChangeAndEndsWithItsCallback) {
    // Made inactive, so the sprites, the rate and the sizing flag are all in place before
    // activation sets the component up.
    auto& object = Make("flip", nullptr, false);
    auto& image = object.AddComponent<platform::Image>();
    auto& flip = object.AddComponent<UGUISpriteAnimation>();
    flip.SpriteFrames = SpriteList(5);
    flip.SetFPS(10.0f);
    flip.IsSetNitiveSize = true;
    object.SetActive(true);
    EXPECT_EQ(flip.ImageSource.Get(), &image);
    EXPECT_FALSE(flip.IsPlaying) << "no AutoPlay";
    int finished = 0;
    flip.Play([&] { ++finished; });
    std::vector<std::string> shown;
    // Thirty steps make 1.8 s, though the five frames are over after ten steps (0.6 s). The
    // surplus shows that the callback does not run a second time.
    for (int frame = 0; frame < 30; ++frame) {
        Frame(0.06f);  // past the 0.1 s of a frame every second step
        // Only a change of path is recorded. The empty first entry is the image before any sprite
        // reached it.
        if (shown.empty() || shown.back() != image.m_sprite.path)
            shown.push_back(image.m_sprite.path);
    }
    // Frames 1, 2, 3, 4 are reached; only the changes to 1 and 3 reach the screen.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "Texture/frame1", "Texture/frame3"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(flip.IsPlaying);
    ASSERT_NE(object.GetComponent<platform::UiRect>(), nullptr);
    // The size is that of frame 3, the last one put on the image, although the flip-book went on
    // to frame 4.
    EXPECT_EQ(object.GetComponent<platform::UiRect>()->m_size, glm::vec2(13, 23))
        << "sized to the sprite shown";
}

TEST_F(FrameAnimations, FlipBookSteppingRulesAtTheEnds) {
    auto& object = Make("flip");
    object.AddComponent<platform::Image>();
    auto& flip = object.AddComponent<UGUISpriteAnimation>();
    flip.SpriteFrames = SpriteList(3);
    flip.SetFPS(10.0f);
    EXPECT_FLOAT_EQ(flip.FPSTimes, 0.1f);
    EXPECT_EQ(flip.FrameCount(), 3);
    // 0.11 s is just over the 0.1 s of a frame, so each call moves exactly one frame. It returns
    // the frame reached, not the index shown.
    auto step = [&] {
        Frame(0.11f);
        return flip.mCurFrame;
    };
    flip.Loop = true;
    flip.Play();
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(step(), 0) << "a loop wraps past the last frame";
    flip.PlayReverse();
    EXPECT_FALSE(flip.Foward);
    EXPECT_EQ(step(), 2) << "backward from frame 0 wraps to the last";
    Frame(0.05f);
    EXPECT_EQ(flip.mCurFrame, 2) << "a frame not yet due";
    // Exactly 0.05: the 0.01 s left over from the 0.11 s step before was dropped at the frame
    // change, not carried into the next frame.
    EXPECT_EQ(flip.mDelta, 0.05f);
    flip.Pause();
    EXPECT_EQ(step(), 2);
    flip.Resume();
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(step(), 0) << "the first frame is shown on the way back too";
    EXPECT_EQ(step(), 2);
    flip.Loop = false;
    // The book stands on frame 2 going backward here. Rewind resets both the frame and the
    // direction, so the next step gives 1.
    flip.Rewind();
    EXPECT_TRUE(flip.Foward);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(step(), 2);
    // The index ends equal to FrameCount(), one past the last sprite, so it must not be used to
    // look up a sprite until Stop or Rewind has set it back to 0.
    EXPECT_EQ(step(), 3) << "past the end without a loop: it ends there";
    EXPECT_FALSE(flip.IsPlaying);
    flip.Stop();
    EXPECT_EQ(flip.mCurFrame, 0);
    EXPECT_EQ(flip.m_showInd, 0);
}

TEST_F(FrameAnimations, RewindGoesBackToTheFirstFrameAndPlaysOnFromThere) {
    auto& object = Make("flip");
    object.AddComponent<platform::Image>();
    auto& flip = object.AddComponent<UGUISpriteAnimation>();
    flip.SpriteFrames = SpriteList(3);
    flip.SetFPS(10.0f);
    flip.Play();
    Frame(0.11f);
    Frame(0.11f);
    // Both indices have to leave 0 first, or the zeros checked after Rewind would prove nothing.
    ASSERT_EQ(flip.m_showInd, 2);
    flip.Rewind();
    EXPECT_EQ(flip.mCurFrame, 0);
    EXPECT_EQ(flip.m_showInd, 0);
    EXPECT_TRUE(flip.IsPlaying);
    Frame(0.11f);
    EXPECT_EQ(flip.m_showInd, 1);
}

TEST_F(FrameAnimations, AutoPlayStartsForwardWhenCreated) {
    auto& object = Make("flip", nullptr, false);
    auto& flip = object.AddComponent<UGUISpriteAnimation>();
    flip.AutoPlay = true;
    flip.Foward = false;
    // The rate is written to the field, not through SetFPS, so the 1 / 20 = 0.05 s checked below
    // has to be worked out on activation.
    flip.fPS = 20.0f;
    object.SetActive(true);
    EXPECT_TRUE(flip.IsPlaying);
    EXPECT_TRUE(flip.Foward);
    EXPECT_FLOAT_EQ(flip.FPSTimes, 0.05f);
}

TEST_F(FrameAnimations, FloatBobsAroundItsFirstHeightOneStepAFrame) {
    auto& object = Make("buoy");
    object.GetTransform().SetPosition({4, 2, 9});
    auto& bob = object.AddComponent<WarterAnimation>();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(bob.radian, 0.05f);
    EXPECT_NEAR(object.GetTransform().Position().y, 2 + 0.2f * std::sin(0.05f), 1e-6f);
    object.GetTransform().SetPosition({5, 2, 8});
    // With the frame before, 31 steps of 0.05 give 1.55, whatever the length of each frame. Only y
    // is driven: the x and z set from outside stay.
    Frames(30, 0.001f);  // the pace follows frames, not seconds
    EXPECT_NEAR(bob.radian, 1.55f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().Position().y, 2 + 0.2f * std::sin(1.55f), 1e-5f);
    EXPECT_EQ(object.GetTransform().Position().x, 5.0f);
    EXPECT_EQ(object.GetTransform().Position().z, 8.0f);
}

TEST_F(FrameAnimations, FollowerKeepsItsFirstDistanceToTheTarget) {
    auto& target = Make("ball");
    target.GetTransform().SetPosition({1, 2, 3});
    auto& camera = Make("camera");
    camera.GetTransform().SetPosition({1, 7, -7});
    auto& follow = camera.AddComponent<CameraFlow>();
    // The distance can only be taken once the target is set, so it has to be in place before the
    // first frame.
    follow.target = &target.GetTransform();
    Frame();
    // The offset is target minus follower: (1, 2, 3) - (1, 7, -7). The follower then stands at
    // target minus offset: (4, -2, 3) - (0, -5, 10) = (4, 3, -7).
    EXPECT_EQ(follow.offset, glm::vec3(0, -5, 10));
    target.GetTransform().SetPosition({4, -2, 3});
    Frame();
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(4, 3, -7));
}

}  // namespace
