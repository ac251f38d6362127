// Which single-instance slots are filled, in creation order, so that they can all be emptied.
#pragma once

namespace Util::detail {

using ForgetInstance = void (*)();

// A slot was filled; forget empties it. Thread-safe.
void Enrol(ForgetInstance forget);
// The slot was emptied on its own; no effect when it is not enrolled.
void Withdraw(ForgetInstance forget);

}  // namespace Util::detail
