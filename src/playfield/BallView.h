// The ball the player fires: its colour, its booster kind, its 3 s lifetime and what its first
// contact with a cell does.
#pragma once

#include "platform/scene/Component.h"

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
    // Booster skins.
    static constexpr int kBombSkin = 0;
    static constexpr int kColourSkin = 1;

    // ind 0..5 is the ball's colour and texture; the ball goes on the ball physics layer
    // whatever ind is (an ind outside 0..5 keeps the texture).
    void setColor(int ind);
    // The look of a booster ball (kBombSkin, kColourSkin); any other tp changes nothing. The
    // booster flags are the game screen's to set.
    void changeSkin(int tp);
    // A tap on the loaded ball fires it, as a tap anywhere does.
    void clickshoot();
    // Fired: the ball is removed 3 s from now unless it hits a cell first.
    void startMove();
    void endMove();
    void showEnd();
    // After a physics step: the contact rules, once the ball is fired. A waiting ball sits in
    // front of the camera, where cells thrown off the tower may fly through; they leave it be.
    void OnTriggerEnter(platform::Collider& other) override;
    // A part tagged "wall": a bomb ball throws the tower apart, a colour ball breaks the group it
    // hits, a plain ball breaks a cell of its colour or recolours one of another; then the ball is
    // removed.
    void onColl(platform::Collider& other);

    void VisitRefs(platform::RefVisitor& visit) override;

    int m_colorInd = 0;
    platform::Ref<platform::MeshRenderer> m_MeshRenderer;  // the ball's visible mesh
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

    bool m_fired = false;
};
