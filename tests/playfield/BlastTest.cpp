// How far a bomb reaches (a bomb cell 60, a bomb ball 350, measured to a body's surface) and how
// hard it throws: 2500 at the centre, falling off linearly to nothing at the reach.
#include "PlayfieldFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "playfield/BallView.h"

using Blasts = PlayfieldTest;

namespace {

constexpr float kProbeRadius = 0.5f;

// A free body without gravity whose surface is `gap` from centre along `along`.
platform::Rigidbody& Probe(PlayfieldTest& t, const glm::vec3& centre, const glm::vec3& along,
                           float gap) {
    auto& object = t.Make("probe");
    object.GetTransform().SetPosition(centre + glm::normalize(along) * (gap + kProbeRadius));
    object.AddComponent<platform::SphereCollider>().SetRadius(kProbeRadius);
    auto& body = object.AddComponent<platform::Rigidbody>();
    body.SetUseGravity(false);
    return body;
}

constexpr float kForce = 2500.0f;

// Probes one unit inside and one outside the reach, and one half-way out; after fire() and one
// step only the inner two move, the half-way one with half the force for one step.
void ExpectReach(PlayfieldTest& t, const glm::vec3& centre, const glm::vec3& along, float reach,
                 const std::function<void()>& fire) {
    const glm::vec3 across = glm::cross(along, glm::vec3(0.0f, 1.0f, 0.0f));
    auto& inside = Probe(t, centre, along, reach - 1.0f);
    auto& outside = Probe(t, centre, -along, reach + 1.0f);
    auto& halfway = Probe(t, centre, across, reach / 2.0f);
    t.Frame();
    fire();
    t.Frame();
    EXPECT_GT(glm::length(inside.Velocity()), 0.05f) << "a body just inside";
    EXPECT_EQ(glm::length(outside.Velocity()), 0.0f) << "a body just outside";
    const float expected = kForce / 2.0f / halfway.Mass() * platform::Time::kFixedDeltaTime;
    EXPECT_NEAR(glm::length(halfway.Velocity()), expected, expected * 0.02f) << "half-way out";
}

}  // namespace

TEST_F(Blasts, ABombCellReachesSixtyAndThrowsWithTwoThousandFiveHundred) {
    StartTower(1);
    TrapView* bomb = Cells(4).front();
    bomb->setToolTp(TrapView::kBombTool);
    const glm::vec3 centre = bomb->GetTransform().Position();
    const glm::vec3 outward{centre.x, 0.0f, centre.z};
    ExpectReach(*this, centre, outward, 60.0f, [&] { bomb->search(bomb->m_colorInd, 0); });
}

TEST_F(Blasts, ABombBallReachesThreeHundredAndFiftyAndThrowsWithTwoThousandFiveHundred) {
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    ASSERT_TRUE(prefab);
    auto& object = platform::Instantiate(prefab->Root());
    object.GetTransform().SetPosition({0.0f, 800.0f, 0.0f});
    auto* ball = object.GetComponentInChildren<BallView>();
    ASSERT_TRUE(ball);
    ball->m_isBump = true;
    auto& part = Make("part");
    part.SetTag("wall");
    part.GetTransform().SetPosition({0.0f, 800.0f, 2.0f});
    auto& box = part.AddComponent<platform::BoxCollider>();
    ExpectReach(*this, ball->GetTransform().Position(), {1.0f, 0.0f, 0.0f}, 350.0f,
                [&] { ball->onColl(box); });
}
