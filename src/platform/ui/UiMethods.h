// The component methods that scene and template files may bind to widget events (a button's
// click calling `clickShot` of the game screen, or `selectInd` with 2). Each component type
// registers its bindable methods once, under the name it registered for files, at start-up on the
// main thread.
#pragma once

#include "platform/Result.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class UiMethods {
public:
    template <class C>
    static void Add(std::string_view type, std::string_view method, void (C::*call)()) {
        Add(type, method,
            {[call](Component& target, int) { (static_cast<C&>(target).*call)(); }, false,
             &IsA<C>});
    }
    // A method taking one int, which the file gives with the binding.
    template <class C>
    static void Add(std::string_view type, std::string_view method, void (C::*call)(int)) {
        Add(type, method,
            {[call](Component& target, int argument) { (static_cast<C&>(target).*call)(argument); },
             true, &IsA<C>});
    }

    // A call of the method on target. Fails, saying why, when the method is unknown, target is
    // not of the type that registered it, or the argument is missing or not wanted.
    static Result<UiEvent<>::BoundCall> Bind(Component& target, std::string_view type,
                                             std::string_view method, std::optional<int> argument);

private:
    struct Entry {
        std::function<void(Component&, int)> call;
        bool takesInt = false;
        bool (*isInstance)(const Component&);
    };
    template <class C>
    static bool IsA(const Component& component) {
        return ComponentAs<const C>(&component) != nullptr;
    }
    static void Add(std::string_view type, std::string_view method, Entry entry);
    static std::map<std::pair<std::string, std::string>, Entry>& Table();
};

}  // namespace platform
