// What the util layer asks of the layers above it, in one place: the game's set-up installs each
// hook, Util::ResetRuntime empties them all. An empty hook means the layer above has not answered.
#pragma once

#include <functional>
#include <string_view>

namespace platform {
class GameObject;
}

namespace Util {

// The template returned is owned by the source and must stay alive until the call returns; null
// means "no such template".
using ViewTemplateSource = std::function<const platform::GameObject*(std::string_view path)>;

struct Hooks {
    // Where OpenView finds templates: the resource layer's loader.
    ViewTemplateSource viewTemplateSource;

    static Hooks& Installed();
};

}  // namespace Util
