// The message layer's part of a fresh runtime.
#pragma once

namespace Net {

// No tips popup (tips are logged) and no registered message types, then Util::ResetRuntime.
void ResetRuntime();

}  // namespace Net
