// The game screen as the play field sees it: what the tower, its cells and the ball read from the
// screen and report to it. The game screen implements it; the play field finds the running one
// through CurrentScreen, so it never includes the screen's headers.
#pragma once

#include "rules/AppConst.h"

#include <glm/vec3.hpp>

#include <array>

namespace platform {
class Transform;
}

class PlayfieldScreen {
public:
    // Where the play field's effects are spawned; null when the screen has no holder. Owned by
    // the scene.
    virtual platform::Transform* effectHolder() const = 0;
    // The camera rig's world heading in degrees (0 without a rig), so blasts face the player.
    virtual float cameraHeading() const = 0;
    // The level has ended (won, or failed and not revived).
    virtual bool isEnd() const = 0;
    // Colour index of the loaded ball.
    virtual int ballInd() const = 0;

    // The tower was built with anims[c] cells of colour index c.
    virtual void setFloors(int num, int trapNum,
                           const std::array<int, AppConst::kColourCount>& anims) = 0;
    // One animal of colour index ind was freed.
    virtual void breakTrap(int ind) = 0;
    // A cell of colour index ind fell into the catch volume: its animal is freed, without a point.
    virtual void catchTrap(int ind) = 0;
    // One point was scored.
    virtual void addScore(int tp) = 0;
    // Where the next point's cell broke (world), told just before its addScore.
    virtual void scoreAt(const glm::vec3& world) = 0;
    // One ball's search broke `cells` cells in a chain starting at `world`.
    virtual void chainBroken(int cells, const glm::vec3& world) = 0;
    // A floor was cleared.
    virtual void downCamera() = 0;
    // A bomb ball struck the test layout.
    virtual void setTest() = 0;
    // The player tapped the loaded ball: fire it.
    virtual void clickShot() = 0;

protected:
    ~PlayfieldScreen() = default;
};

// The running game screen, or null when there is none (or it has been destroyed), found through
// PlayfieldHooks::currentScreen. Not owned.
PlayfieldScreen* CurrentScreen();
