/*
 * Registers the play field's component types and switches off the physics layer pairs that must
 * not meet. The two functions share no state.
 */
#include "playfield/PlayfieldSetup.h"

#include "platform/physics/Physics.h"
#include "platform/resources/ComponentRegistry.h"
#include "playfield/AnimalAnimator.h"
#include "playfield/BallView.h"
#include "playfield/CellSkin.h"
#include "playfield/ColorTrapView.h"
#include "playfield/PlantView.h"
#include "playfield/TowerLayout.h"
#include "playfield/TrapAnimalView.h"
#include "playfield/TrapGroupView.h"
#include "playfield/TrapView.h"
#include "playfield/TrapViewfw.h"
#include "playfield/TrapfloorView.h"

void RegisterPlayfieldComponents(platform::ComponentRegistry& registry) {
    AnimalAnimator::Register(registry);
    TrapAnimalView::Register(registry);
    TrapView::Register(registry);
    TrapViewfw::Register(registry);
    TrapfloorView::Register(registry);
    TrapGroupView::Register(registry);
    ColorTrapView::Register(registry);
    BallView::Register(registry);
    CellSkin::Register(registry);
    PlantView::Register(registry);
}

void SetupPlayfieldLayers() {
    using namespace TowerLayout;
    // The loop below switches this pair off, so finding it ignored means the matrix is already set
    // and needs no second pass.
    if (platform::Physics::GetIgnoreLayerCollision(kPartLayer, kTrapLayer)) return;
    // Layer 23 skips only itself: pairs such as 23 and 22 are ignored, while 23 with 23 stays as
    // it was.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kPartLayer) platform::Physics::IgnoreLayerCollision(kPartLayer, layer);
    platform::Physics::IgnoreLayerCollision(kBallLayer, kBallLayer);
    platform::Physics::IgnoreLayerCollision(kBallLayer, kCatchLayer);
    // Floor and catch volumes ignore each other and their own kind; their pairs with the trap
    // layer, 22, are left untouched.
    platform::Physics::IgnoreLayerCollision(kFloorLayer, kCatchLayer);
    platform::Physics::IgnoreLayerCollision(kFloorLayer, kFloorLayer);
    platform::Physics::IgnoreLayerCollision(kCatchLayer, kCatchLayer);
}
