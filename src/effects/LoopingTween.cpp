/*
 * Restart clears the object's old sequence and tweens first, then hands subclasses an endless one
 * to fill with their legs.
 */
#include "effects/LoopingTween.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void LoopingTween::doStop() {
    mySequence.Kill();
    platform::Tweens::Main().Kill(&GetGameObject());
}

platform::Sequence LoopingTween::Restart() {
    doStop();
    mySequence = platform::Tweens::Main().NewSequence();
    mySequence.SetTarget(&GetGameObject());
    mySequence.SetLoops(-1);
    return mySequence;
}
