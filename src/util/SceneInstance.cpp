/*
 * Holds the process's one template source, behind a function so that it is constructed on first
 * use.
 */
#include "util/SceneInstance.h"

namespace Util {
namespace {
ViewTemplateSource& Source() {
    static ViewTemplateSource source;
    return source;
}
}  // namespace

void SetViewTemplateSource(ViewTemplateSource source) {
    Source() = std::move(source);
}

const platform::GameObject* FindViewTemplate(std::string_view path) {
    // Calling an empty std::function would throw, so without a source each path reads as not
    // found.
    return Source() ? Source()(path) : nullptr;
}

}  // namespace Util
