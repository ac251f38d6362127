// The callback of the catalog-first loaders: the loaded object (or null) and the caller's value.
#pragma once

#include "platform/resources/Asset.h"

#include <any>
#include <functional>
#include <memory>

using LoadOverCall = std::function<void(std::shared_ptr<platform::Asset>, const std::any&)>;

namespace Engine {
using LoadOverCall = ::LoadOverCall;
}  // namespace Engine
