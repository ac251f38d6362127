/*
 * Collects the registration of the effect components behind one call. The same registry is handed
 * by reference to each effect's own function, which adds its names and fields, and no state is
 * kept here.
 */
#include "effects/EffectsSetup.h"

#include "effects/ButtonFeedback.h"
#include "effects/Guidance.h"
#include "effects/LongPressOrClickEventTrigger.h"
#include "effects/MoveAnimations.h"
#include "effects/MyMask.h"
#include "effects/Noise_UI.h"
#include "effects/ParticleFixers.h"
#include "effects/PopUps.h"
#include "effects/PulseAnimations.h"
#include "effects/ScoreTxtView.h"
#include "effects/ShowFPS.h"
#include "effects/TextEffAnimation.h"
#include "effects/TextEffects.h"
#include "effects/TextWidgets.h"
#include "effects/TurnAnimations.h"
#include "effects/UGUISpriteAnimation.h"
#include "effects/WorldMotions.h"

// An effect that has its own registration function needs a line here for this call to include it.
void RegisterEffectsComponents(platform::ComponentRegistry& registry) {
    RegisterMoveAnimations(registry);
    RegisterTurnAnimations(registry);
    RegisterPulseAnimations(registry);
    RegisterWorldMotions(registry);
    RegisterSpriteAnimation(registry);
    // These two classes register through a static member, the others through a free function.
    TextEffAnimation::Register(registry);
    ScoreTxtView::Register(registry);
    RegisterPopUps(registry);
    RegisterNoiseUi(registry);
    RegisterParticleFixers(registry);
    RegisterButtonFeedback(registry);
    RegisterLongPressOrClick(registry);
    RegisterTextWidgets(registry);
    RegisterMyMask(registry);
    RegisterTextEffects(registry);
    RegisterGuidance(registry);
    RegisterShowFps(registry);
}
