// How far a bomb reaches: a bomb cell 60, a bomb ball 350, measured to a body's surface.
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

struct Reach {
    float inside;
    float outside;
};

// Probes just inside and just outside the reach; after fire() and one step, only the inner one
// moves.
void ExpectReach(PlayfieldTest& t, const glm::vec3& centre, const glm::vec3& along, Reach reach,
                 const std::function<void()>& fire) {
    auto& inside = Probe(t, centre, along, reach.inside);
    auto& outside = Probe(t, centre, -along, reach.outside);
    t.Frame();
    fire();
    t.Frame();
    EXPECT_GT(glm::length(inside.Velocity()), 0.05f) << "a body " << reach.inside << " away";
    EXPECT_EQ(glm::length(outside.Velocity()), 0.0f) << "a body " << reach.outside << " away";
}

}  // namespace

TEST_F(Blasts, ABombCellReachesSixty) {
    StartTower(1);
    TrapView* bomb = Cells(4).front();
    bomb->setToolTp(TrapView::kBombTool);
    const glm::vec3 centre = bomb->GetTransform().Position();
    const glm::vec3 outward{centre.x, 0.0f, centre.z};
    ExpectReach(*this, centre, outward, {59.0f, 61.0f}, [&] { bomb->search(bomb->m_colorInd, 0); });
}

TEST_F(Blasts, ABombBallReachesThreeHundredAndFifty) {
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
    ExpectReach(*this, ball->GetTransform().Position(), {1.0f, 0.0f, 0.0f}, {349.0f, 351.0f},
                [&] { ball->onColl(box); });
}
