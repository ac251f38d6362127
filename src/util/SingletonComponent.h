// The single-instance contract of ViewBase for any scene component, without the log line.
#pragma once

#include "util/SceneInstance.h"

namespace Util {

// T derives from SingletonComponent<T>; a second instance throws InvalidOperationException.
template <class T>
class SingletonComponent : public detail::SceneInstance<T, false> {};

}  // namespace Util
