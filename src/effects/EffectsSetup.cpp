#include "effects/EffectsSetup.h"

#include "effects/ScoreTxtView.h"
#include "effects/TextEffAnimation.h"

void RegisterEffectsComponents(platform::ComponentRegistry& registry) {
    TextEffAnimation::Register(registry);
    ScoreTxtView::Register(registry);
}
