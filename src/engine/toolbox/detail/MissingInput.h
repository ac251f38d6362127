// What the text conversions of SystemManager answer for missing input.
#pragma once

#include <string>

namespace Engine::SystemManager::detail {

// Logs the warning "data is null!" and answers empty text.
std::u16string MissingWarning();

}  // namespace Engine::SystemManager::detail
