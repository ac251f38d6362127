// Base of the animation components that keep their running sequence in `mySequence`: stopping
// ends it and every tween on the object, so the object stays where the motion was. Nothing resumes
// a stopped motion, so ending rather than pausing keeps the tween list from growing with restarts.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

class LoopingTween : public platform::Component {
public:
    LoopingTween() = default;
    // A copy starts without a sequence: the original's belongs to the original.
    LoopingTween(const LoopingTween& other) : platform::Component(other) {}

    void doStop();

    platform::Sequence mySequence;

protected:
    // Stops the previous motion and keeps the new sequence, which loops forever.
    platform::Sequence Restart();
};
