// The ball the player fires: its colour, its booster kind, its 3 s lifetime and what its first
// contact with a cell does.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <array>
#include <string_view>

namespace platform {
class ComponentRegistry;
class MeshRenderer;
}  // namespace platform

class BallView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    static constexpr float kLifetime = 3.0f;
    static constexpr float kBlastRadius = 350.0f;
    static constexpr float kBlastForce = 2500.0f;

    // The skins of the colour indices.
    static constexpr std::array<std::string_view, 6> kTextures = {
        "Texture/Ui/Game/ball1", "Texture/Ui/Game/ball2", "Texture/Ui/Game/ball3",
        "Texture/Ui/Game/ball4", "Texture/Ui/Game/ball5", "Texture/Ui/Game/ball6"};

    // ind 0..5 is the ball's colour and skin (another ind keeps the skin); the ball goes on the
    // ball physics layer whatever ind is.
    void setColor(int ind);
    // The ball is removed 3 s from now unless it hits a cell first.
    void startMove();
    void endMove();
    void showEnd();
    // After a physics step: the contact rules.
    void OnTriggerEnter(platform::Collider& other) override;
    // A part tagged "wall": a bomb ball throws the tower apart, a colour ball breaks the group it
    // hits, a plain ball breaks a cell of its colour or recolours one of another; then the ball is
    // removed.
    void onColl(platform::Collider& other);

    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<platform::MeshRenderer> m_MeshRenderer;  // the ball's visible mesh
    int m_colorInd = 0;
    bool m_isBump = false;
    bool m_isColor = false;
    // No contact sound played yet: a ball reporting several contacts in one frame plays one.
    bool m_isFirst = true;

protected:
    // Once, before the first frame: the ball object faces straight ahead.
    void Start() override;

private:
    // The ball object: the parent of the object carrying this component.
    platform::GameObject& ballObject() const;
    // The colour and plain ball sounds, only for the first contact that plays one.
    void playFirstSound(const char* name);
};
