// The looping moves and turns: their legs, start delays, easing and the seamless loop point.
#include "effects/MoveAnimations.h"
#include "effects/PulseAnimations.h"
#include "effects/TurnAnimations.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/RuntimeFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

// Keeps a clock beside the runtime's own. Only Until moves it, so a test that runs frames directly
// must set m_clock itself before it calls Until again.
class LoopAnimations : public platform::testing::TweenRuntimeTest {
protected:
    platform::Transform& Placed(glm::vec3 at) {
        auto& object = Make("icon");
        object.GetTransform().SetLocalPosition(at);
        return object.GetTransform();
    }
    // Frames of 10 ms until `seconds` have passed since the test began.
    void Until(float seconds) {
        // The half frame of slack absorbs the rounding of the summed clock: Until(0.5f) from zero
        // runs 50 frames, not 51. A time already passed runs none.
        while (m_clock + 0.005f < seconds) {
            Frame(0.01f);
            m_clock += 0.01f;
        }
    }
    // Signed turn about z from the rest pose, in degrees (-180..180).
    static float ZTurn(const platform::Transform& t) {
        // Turns the x axis and reads its angle. The result wraps, so a turn of -190 degrees reads
        // as 170.
        glm::vec3 z = glm::mat3_cast(t.LocalRotation()) * glm::vec3(1, 0, 0);
        return glm::degrees(std::atan2(z.y, z.x));
    }
    float m_clock = 0.0f;
};

TEST_F(LoopAnimations, MoveXGoesToItsEndAndBackEachSecondForever) {
    platform::Transform& t = Placed({0, 7, 0});
    auto& move = t.GetGameObject().AddComponent<MoveAnimation_1>();
    move.m_endPos = 50.0f;
    struct Point {
        float at, x;
    };
    // At 50 units a second one 10 ms frame covers 0.5, so the tolerance of 0.6 lets the motion lag
    // by one frame.
    for (Point p :
         {Point{0.5f, 25}, {1.0f, 50}, {1.5f, 25}, {2.0f, 0}, {2.5f, 25}, {3.0f, 50}, {4.0f, 0}}) {
        Until(p.at);
        EXPECT_NEAR(t.LocalPosition().x, p.x, 0.6f) << "at " << p.at << " s";
    }
    EXPECT_EQ(t.LocalPosition().y, 7.0f);
    EXPECT_EQ(move.m_startPos, 0.0f);
}

TEST_F(LoopAnimations, MoveXEasesBothLegsAsItsEaseSays) {
    platform::Transform& t = Placed({0, 0, 0});
    auto& move = t.GetGameObject().AddComponent<MoveAnimation_1>();
    // Switched off before the first frame, so that the motion starts only at doEf, after the ease
    // and the end have been set.
    move.m_isAuto = false;
    move.m_Ease = platform::Ease::InSine;
    move.m_endPos = 50.0f;
    move.doEf();
    // The whole run in-sine, and each leg in it in-sine again: a quarter in, 0.152 s of the
    // first leg; three quarters in, 0.234 s of the way back.
    auto inSine = [](float t) { return 1 - std::cos(t * 3.14159265f / 2); };
    Until(0.5f);
    // In numbers: a quarter of the 2 s run eases to 0.076, which is 0.152 of the first leg. That
    // eases again to 0.028, so x is about 1.4 and not 25.
    EXPECT_NEAR(t.LocalPosition().x, 50 * inSine(2 * inSine(0.25f)), 0.3f);
    Until(1.5f);
    // Three quarters of the run ease to 0.617, which is 0.234 of the way back. Eased again that is
    // 0.067, so x is still about 46.6.
    EXPECT_NEAR(t.LocalPosition().x, 50 - 50 * inSine(2 * inSine(0.75f) - 1), 0.3f);
}

TEST_F(LoopAnimations, MoveYBeginsOneSecondAfterItBecomesActive) {
    platform::Transform& t = Placed({3, 10, 0});
    auto& move = t.GetGameObject().AddComponent<MoveAnimation_2>();
    // The end is a height, not a distance: the way from 10 to 110 is 100 long, with its middle at
    // 60.
    move.m_endPos = 110.0f;
    Until(0.99f);
    EXPECT_EQ(t.LocalPosition().y, 10.0f) << "still waiting";
    Until(1.1f);
    EXPECT_GT(t.LocalPosition().y, 10.0f);
    Until(1.5f);
    // In-sine there: at half the leg the object has covered less than half the way.
    EXPECT_LT(t.LocalPosition().y, 60.0f);
    EXPECT_GT(t.LocalPosition().y, 20.0f);
    Until(2.0f);
    EXPECT_NEAR(t.LocalPosition().y, 110.0f, 1.0f);
    Until(2.5f);
    // Out-cubic back: more than half the way home at half the leg.
    EXPECT_LT(t.LocalPosition().y, 60.0f);
    Until(3.0f);
    EXPECT_NEAR(t.LocalPosition().y, 10.0f, 1.0f);
}

TEST_F(LoopAnimations, MovesWaitForACallWhenNotAuto) {
    platform::Transform& t = Placed({0, 0, 0});
    auto& move = t.GetGameObject().AddComponent<MoveAnimation_3>();
    move.m_isAuto = false;
    move.m_endPos = 40.0f;
    Until(1.0f);
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    move.doEf();
    // Started from outside the component, to show that doStop reaches tweens it did not create.
    platform::DOScale(t, 3.0f, 2.0f);  // another tween on the object
    Until(1.5f);
    EXPECT_NEAR(t.LocalPosition().y, 20.0f, 0.6f);
    move.doStop();
    float held = t.LocalPosition().y;
    float scale = t.LocalScale().x;
    EXPECT_GT(scale, 1.0f);
    Until(2.0f);
    EXPECT_EQ(t.LocalPosition().y, held) << "stopping pauses where the motion was";
    EXPECT_EQ(t.LocalScale().x, scale) << "and every tween on the object";
    move.doEf();
    Until(2.5f);
    // The second run starts at about 20 and has 20 left to go. After half a second it has done
    // half of that, so a leg keeps its length in time however short the way is.
    EXPECT_NEAR(t.LocalPosition().y, held + (40.0f - held) / 2, 0.6f)
        << "a new start moves on from the present position";
}

TEST_F(LoopAnimations, StopsAndRestartsLeaveNoTweenBehind) {
    platform::Transform& t = Placed({0, 0, 0});
    auto& move = t.GetGameObject().AddComponent<MoveAnimation_3>();
    move.m_isAuto = false;
    move.m_endPos = 40.0f;
    auto& tweens = platform::Tweens::Main();
    for (int i = 0; i < 200; ++i) {
        move.doEf();
        // Five frames between restarts, so each doEf cuts into a motion still under way. If it did
        // not end the old one, the count would grow with i.
        Until(m_clock + 0.05f);
        EXPECT_EQ(tweens.ActiveCount(), 1u) << "restart " << i << " ends the motion before it";
    }
    move.doStop();
    // One frame runs before the count is read, so the tweens have had an update after the stop.
    Frame(0.01f);
    EXPECT_EQ(tweens.ActiveCount(), 0u) << "a stopped motion is ended, not kept paused";
}

TEST_F(LoopAnimations, TurnStartsAfterTenMillisecondsAndTurnsSmoothlyAcrossTheLoopPoint) {
    platform::Transform& t = Placed({0, 0, 0});
    auto& turn = t.GetGameObject().AddComponent<Roata1Animation>();
    turn.m_isAuto = true;
    // The two frames add up to 0.009 s, just short of the delay. The next one brings 0.011 s and
    // passes it.
    Frame(0.005f);
    Frame(0.004f);
    EXPECT_EQ(ZTurn(t), 0.0f) << "not before 0.01 s";
    Frame(0.002f);
    Frame(0.005f);
    EXPECT_LT(ZTurn(t), 0.0f) << "under way 0.006 s after it began";
    // The four frames above ran without Until: 0.005 + 0.004 + 0.002 + 0.005.
    m_clock = 0.016f;
    Until(0.1f);
    float previous = ZTurn(t);
    EXPECT_LT(previous, 0.0f) << "the default turns the negative way";
    for (int frame = 0; frame < 250; ++frame) {  // 2.5 s: through two loop points
        Frame(0.01f);
        float step = ZTurn(t) - previous;
        // ZTurn jumps from -180 to 180 once a turn. Going from -178.2 to 178.2 reads as +356.4,
        // and taking off 360 gives the true -3.6 of a frame.
        if (step > 180.0f) step -= 360.0f;
        ASSERT_NEAR(step, -3.6f, 0.05f) << "frame " << frame;
        previous = ZTurn(t);
    }
}

TEST_F(LoopAnimations, TurnAboutYWaitsWhenNotAuto) {
    platform::Transform& t = Placed({0, 0, 0});
    auto& turn = t.GetGameObject().AddComponent<Roata1Animation_1>();
    turn.m_desiner = 2;
    Until(0.5f);
    EXPECT_EQ(t.LocalRotation(), glm::quat(1, 0, 0, 0));
    turn.doEf();
    // The time falls between two frames, and a frame turns 7.2 degrees, so the tolerance of 4
    // covers half a frame either way.
    Until(0.625f);  // an eighth of 720 degrees
    glm::vec3 x = glm::mat3_cast(t.LocalRotation()) * glm::vec3(1, 0, 0);
    // A positive turn about y carries the x axis towards negative z, hence the minus sign.
    EXPECT_NEAR(glm::degrees(std::atan2(-x.z, x.x)), 90.0f, 4.0f);
    EXPECT_NEAR(x.y, 0.0f, 1e-5f) << "about y only";
    EXPECT_NEAR(std::abs(glm::axis(t.LocalRotation()).y), 1.0f, 1e-4f) << "about y only";
}

TEST_F(LoopAnimations, ScaleBreathesToOnePointOneAndBack) {
    platform::Transform& t = Placed({0, 0, 0});
    t.GetGameObject().AddComponent<ScaleAnimation>();
    Until(1.0f);
    EXPECT_NEAR(t.LocalScale().x, 1.1f, 0.005f);
    Until(1.5f);
    // In-sine down: less than half way back at half the leg.
    EXPECT_GT(t.LocalScale().x, 1.05f);
    Until(1.99f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 0.005f) << "all the way back by the loop point";
    Until(2.0f);
    EXPECT_NEAR(t.LocalScale().z, 1.0f, 0.005f);
    Until(3.0f);
    EXPECT_NEAR(t.LocalScale().y, 1.1f, 0.005f);
}

TEST_F(LoopAnimations, ShakeSwingsOutDiesDownAndRestsASecond) {
    platform::Transform& t = Placed({0, 0, 0});
    t.GetGameObject().AddComponent<ShakeAnimation>();
    // The angle at the end of each 0.1 s swing: the sides alternate and each swing is one degree
    // smaller. Ten swings fill one second and the rest fills another, so the cycle starts over at
    // 2 s.
    const float swings[] = {-9, 8, -7, 6, -5, 4, -3, 2, -1, 0};
    for (int i = 0; i < 10; ++i) {
        Until(0.1f * float(i + 1));
        EXPECT_NEAR(ZTurn(t), swings[i], 0.3f) << "swing " << i;
    }
    Until(1.95f);
    EXPECT_NEAR(ZTurn(t), 0.0f, 1e-3f) << "at rest";
    Until(2.1f);
    EXPECT_NEAR(ZTurn(t), -9.0f, 0.3f) << "and again";
}

TEST_F(LoopAnimations, CameraPulseScalesItsNodeOnceAndOnlyWhenAsked) {
    auto& camera = Make("camera");
    auto& node = Make("node");
    auto& pulse = camera.AddComponent<CameraShark>();
    pulse.doShark();  // no node: nothing to do
    pulse.m_scaleTran = &node.GetTransform();
    Until(0.5f);
    EXPECT_EQ(node.GetTransform().LocalScale(), glm::vec3(1));
    // Up to 1.05 in 0.1 s and back in another 0.1 s. After that no tween may be left, since this
    // pulse does not loop.
    pulse.doShark();
    Until(0.6f);
    EXPECT_NEAR(node.GetTransform().LocalScale().x, 1.05f, 1e-3f);
    Until(0.7f);
    EXPECT_NEAR(node.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    Until(1.0f);
    EXPECT_EQ(platform::Tweens::Main().ActiveCount(), 0u);
}

}  // namespace
