// Base of scene components that must exist once (AndroidHelper, HelpView, RewardDialogView).
#pragma once

#include "util/SceneInstance.h"

namespace Util {

// T derives from ViewBase<T>. Its creation hook (Awake) records it; a second instance throws
// InvalidOperationException "Can't have two instances of a view" after logging the existing one.
template <class T>
class ViewBase : public detail::SceneInstance<T, true> {};

}  // namespace Util
