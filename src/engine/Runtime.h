// The framework's part of a fresh runtime.
#pragma once

namespace Engine {

// The music switch on, no bundles loaded or known and no bundle server, the bundle catalog in use,
// then Net::ResetRuntime. (The music playing is a scene object, gone with the scene.)
void ResetRuntime();

}  // namespace Engine
