// The single-instance objects of every layer, and the util layer's part of a fresh runtime.
#pragma once

namespace Util {

// Deletes every Singleton and ControlsBase instance, the newest first (one created in an older
// one's Init or constructor goes before it). Instances created by a destructor meanwhile are
// deleted too.
void DeposeAll();

// A fresh process's state of util and the platform: the frames stopped while every instance still
// exists, then DeposeAll, no hooks (util/Hooks.h), and platform::ResetRuntime.
void ResetRuntime();

}  // namespace Util
