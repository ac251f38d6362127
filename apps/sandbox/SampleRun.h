// A sample's run: the game's set-up in a data folder of the run's own, the sample built into a
// scene of its name, then its frames, headless or in a window.
#pragma once

#include "Sample.h"
#include "SandboxLine.h"

// Headless frames and frames before a screenshot last 1/60 s each, so a picture shows the same
// moment on every machine; a window's frames last as long as they take. The script plays from the
// first frame, beside the window's mouse. The exit status.
int RunSample(const Sample& sample, const SandboxLine& line);
