// What a cell held when it goes: the cells standing on it let go of their upright lock and lean
// out over the rim, and a moment later what stood on those follows, so a break brings down what
// it carried instead of letting it drop straight into the gap.
#pragma once

class TrapView;

// The live cells that stood on `gone` lean out; call it while `gone` still stands where it was.
void LoosenWhatStoodOn(TrapView& gone);
