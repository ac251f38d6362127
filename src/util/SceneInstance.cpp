/*
 * Finds view templates through the installed hook, which is asked anew on each call.
 */
#include "util/SceneInstance.h"

#include "util/Hooks.h"

namespace Util {

const platform::GameObject* FindViewTemplate(std::string_view path) {
    const ViewTemplateSource& source = Hooks::Installed().viewTemplateSource;
    return source ? source(path) : nullptr;
}

}  // namespace Util
