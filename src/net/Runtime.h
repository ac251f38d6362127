// The message layer's part of a fresh runtime.
#pragma once

namespace Net {

// No hooks (net/Hooks.h: tips are logged) and no registered message types, then Util::ResetRuntime.
void ResetRuntime();

}  // namespace Net
