// The shared part of ViewBase and SingletonComponent: a scene component of which one exists.
#pragma once

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Ref.h"
#include "util/InvalidOperation.h"

#include <string_view>

namespace Util {

// The template at path from Hooks::viewTemplateSource; null when there is no such template or no
// source.
const platform::GameObject* FindViewTemplate(std::string_view path);

namespace detail {

// T derives from SceneInstance<T, ...> (through ViewBase or SingletonComponent). The record is a
// weak handle, so a destroyed instance reads as gone even before its OnDestroy.
template <class T, bool kLogExisting>
class SceneInstance : public platform::Component {
public:
    // The recorded component, or null when there is none.
    static T* Instance() { return _instance.Get(); }
    static bool Exists() { return static_cast<bool>(_instance); }
    // The object OpenView created, if it still exists.
    static platform::GameObject* prefGo() { return _prefGo.Get(); }

    // Creates T from the template at path when no instance exists yet; otherwise nothing changes.
    static void OpenView(std::string_view path) {
        if (Exists()) return;
        const platform::GameObject* source = FindViewTemplate(path);
        if (!source) {
            platform::Log::Warning("view template \"{}\" not found", path);
            return;
        }
        platform::GameObject& made = platform::Instantiate(*source);
        _prefGo = made;
        made.AddComponent<T>();
    }

protected:
    // The creation hook. A subclass overriding it calls this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* existing = _instance.Get(); existing && existing != self) {
            if constexpr (kLogExisting) platform::Log::Info("{}", existing->GetGameObject().Name());
            throw InvalidOperationException("Can't have two instances of a view");
        }
        _instance = self;
    }
    // A subclass overriding it calls this too.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline platform::Ref<T> _instance;
    static inline platform::Ref<platform::GameObject> _prefGo;
};

}  // namespace detail
}  // namespace Util
