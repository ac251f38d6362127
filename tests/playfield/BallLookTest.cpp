// What a ball looks like, and that only a fired ball reacts to the tower.
#include "PlayfieldFixture.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "playfield/BallView.h"

using BallLook = PlayfieldTest;

namespace {

// Hands back the BallView from inside the prefab, not the prefab's root. A test that places or
// turns the ball has to go through GetTransform().Parent(), as the last two tests do.
BallView& NewBall(PlayfieldTest& t) {
    auto prefab = platform::Resources::Load<platform::Prefab>("Prefab/Ball/bullet_01");
    auto& object = platform::Instantiate(prefab->Root(), &t.Make("ballBg").GetTransform());
    return *object.GetComponentInChildren<BallView>();
}

}  // namespace

TEST_F(BallLook, TheColourPicksItsTextureAndABoosterItsSkin) {
    BallView& ball = NewBall(*this);
    platform::MeshRenderer* mesh = ball.m_MeshRenderer.Get();
    ASSERT_TRUE(mesh);
    for (int ind = 0; ind < 6; ++ind) {
        ball.setColor(ind);
        EXPECT_EQ(mesh->m_texture, "Texture/Ui/Game/ball" + std::to_string(ind + 1));
        EXPECT_TRUE(platform::Resources::Load<platform::Texture>(mesh->m_texture)) << ind;
    }
    // Both sides of the range 0 to 5 fall back to the ball6 texture, yet m_colorInd keeps the raw
    // -1 or 6.
    for (int ind : {-1, 6}) {
        ball.setColor(ind);
        EXPECT_EQ(mesh->m_texture, "Texture/Ui/Game/ball6");
        EXPECT_EQ(ball.m_colorInd, ind);
        EXPECT_EQ(ball.GetGameObject().Layer(), 9);
    }

    // The tint is made red first so that the white found later proves changeSkin resets it. Skin 2
    // must leave the texture alone, which is still ball6 from setColor(6).
    mesh->m_color = {1, 0, 0, 1};
    ball.changeSkin(2);
    EXPECT_EQ(mesh->m_texture, "Texture/Ui/Game/ball6");
    ball.changeSkin(BallView::kColourSkin);
    EXPECT_EQ(mesh->m_texture, "Texture/Ui/Game/color");
    EXPECT_EQ(mesh->m_color, glm::vec4(1));
    EXPECT_EQ(mesh->m_textureOffset, glm::vec2(0));
    mesh->m_color = {1, 0, 0, 1};
    ball.changeSkin(BallView::kBombSkin);
    EXPECT_EQ(mesh->m_texture, "Texture/Ui/Game/bump");
    EXPECT_EQ(mesh->m_color, glm::vec4(1));
    EXPECT_EQ(mesh->m_textureOffset, glm::vec2(0.16f, -0.13f));
    EXPECT_FALSE(ball.m_isBump || ball.m_isColor) << "the look only";
}

TEST_F(BallLook, AWaitingBallLetsCellsPassAndAFiredOneReacts) {
    StartTower(1);
    std::vector<TrapView*> cells = Cells(4);
    // The flag doubles as the cell index: the waiting ball goes to cells[0], the fired one to
    // cells[1], so neither pass meets the cell used by the other.
    for (bool fired : {false, true}) {
        SCOPED_TRACE(fired);
        BallView& ball = NewBall(*this);
        platform::Ref<BallView> alive = ball;
        // A kinematic body stays where it is put, so the overlap with the cell lasts for the whole
        // run.
        ball.GetGameObject().GetComponent<platform::Rigidbody>()->SetIsKinematic(true);
        ball.setColor((cells[fired]->m_colorInd + 1) % 6);
        if (fired) ball.startMove();
        ball.GetTransform().Parent()->SetPosition(cells[fired]->GetTransform().Position());
        Run(0.1f);
        EXPECT_EQ(static_cast<bool>(alive), !fired);
    }
}

TEST_F(BallLook, ABallStartsSquareToWhatHoldsItHoweverItWasPlaced) {
    BallView& ball = NewBall(*this);
    platform::Transform& root = *ball.GetTransform().Parent();
    // Turned before its first frame; one frame later the root must be back at the identity
    // rotation, w = 1.
    root.SetLocalEulerAngles({10, 20, 30});
    Frame();
    EXPECT_EQ(root.LocalRotation(), glm::quat(1, 0, 0, 0));
}
