// The component types that templates and scenes may name. Each type registers its name and its
// serialised fields once, in a small table next to its code:
//
//   void Button::Register(platform::ComponentRegistry& registry) {
//       registry.Add<Button>("Button", {
//           platform::Field("interactable", &Button::m_interactable),
//           platform::Field("targetGraphic", &Button::m_targetGraphic),  // Ref<Image>
//           platform::Field("color", &Button::SetColor),                 // through a setter
//       });
//   }
//
// A field holding references (Ref, a list of Refs, an event's bound calls) must also be listed in
// the component's VisitRefs, so that copies point it into themselves; a test checks every
// registered type for this.
//
// The file format is docs/templates.md. Registration happens at start-up on the main thread;
// loading only reads the registry.
#pragma once

#include "platform/Color.h"
#include "platform/Result.h"
#include "platform/resources/detail/JsonText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

struct ComponentType;

// The file being loaded, as field readers see it while fields are applied (every object and
// component of the file exists by then).
class FileObjects {
public:
    // The one object of the file at the path; fails when none or several.
    virtual Result<GameObject*> FindObject(std::string_view path) const = 0;
    // A registered component type by name, or null.
    virtual const ComponentType* FindType(std::string_view name) const = 0;

protected:
    ~FileObjects() = default;
};

// Reads the JSON form of one field type into out. On a wrong form it fails with
// "expects <form>, got <what>" and leaves out as it was. Specialise it for further field types
// (a sprite by resource path, say) next to the type:
//   template <> struct FieldReader<Sprite> {
//       static Result<void> Read(const nlohmann::json&, Sprite&, const FileObjects&);
//   };
template <class T>
struct FieldReader;

// bool, int, float, string, vec2, vec3, colour.
template <class T>
requires requires(const nlohmann::json& value, T& out) {
    { ReadJsonValue(value, out) } -> std::same_as<Result<void>>;
}
struct FieldReader<T> {
    static Result<void> Read(const nlohmann::json& value, T& out, const FileObjects&) {
        return ReadJsonValue(value, out);
    }
};

// Enums by their integer value.
template <class T>
requires std::is_enum_v<T>
struct FieldReader<T> {
    static Result<void> Read(const nlohmann::json& value, T& out, const FileObjects&) {
        int number = 0;
        if (Result<void> read = ReadJsonValue(value, number); !read.Ok()) return read;
        out = static_cast<T>(number);
        return {};
    }
};

// Arrays of any readable type; the whole array is replaced.
template <class T>
struct FieldReader<std::vector<T>> {
    static Result<void> Read(const nlohmann::json& value, std::vector<T>& out,
                             const FileObjects& file) {
        if (!value.is_array())
            return Fail(std::string("expects an array, got ") + value.type_name());
        std::vector<T> items(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            if (Result<void> read = FieldReader<T>::Read(value[i], items[i], file); !read.Ok())
                return Fail("item " + std::to_string(i) + " " + read.Error());
        }
        out = std::move(items);
        return {};
    }
};

enum class ReferenceKind { Object, Transform, Component };

// The target of {"ref": path} (Object or Transform kind) or {"ref": path, "component": type}
// (Component kind); null for JSON null. Fails for anything else.
Result<Object*> ReadReferenceTarget(const nlohmann::json& value, const FileObjects& file,
                                    ReferenceKind kind);

// References to another object, transform or component of the same file.
template <class T>
struct FieldReader<Ref<T>> {
    static Result<void> Read(const nlohmann::json& value, Ref<T>& out, const FileObjects& file) {
        constexpr ReferenceKind kind = std::is_same_v<T, GameObject>  ? ReferenceKind::Object
                                       : std::is_same_v<T, Transform> ? ReferenceKind::Transform
                                                                      : ReferenceKind::Component;
        Result<Object*> target = ReadReferenceTarget(value, file, kind);
        if (!target.Ok()) return Fail(target.Error());
        T* typed = dynamic_cast<T*>(target.Value());
        if (target.Value() && !typed)
            return Fail("refers to a component of another type than the field's");
        out = Ref<T>(typed);
        return {};
    }
};

// One serialised field: its name in the file and how a JSON value is applied to a component.
struct FieldBinding {
    std::string name;
    // The component is of the registered type. Fails on a wrong value.
    std::function<Result<void>(Component&, const nlohmann::json&, const FileObjects&)> read;
};

// A field stored in a member.
template <class C, class M>
FieldBinding Field(std::string name, M C::*member) {
    return {std::move(name),
            [member](Component& component, const nlohmann::json& value, const FileObjects& file) {
                return FieldReader<M>::Read(value, static_cast<C&>(component).*member, file);
            }};
}

// A field applied through a setter taking the value.
template <class C, class P>
FieldBinding Field(std::string name, void (C::*setter)(P)) {
    using M = std::remove_cvref_t<P>;
    return {std::move(name),
            [setter](Component& component, const nlohmann::json& value,
                     const FileObjects& file) -> Result<void> {
                M read{};
                if (Result<void> outcome = FieldReader<M>::Read(value, read, file); !outcome.Ok())
                    return outcome;
                (static_cast<C&>(component).*setter)(std::move(read));
                return {};
            }};
}

struct ComponentType {
    std::string name;
    // Adds a new, default component of the type to the object, which owns it.
    Component& (*add)(GameObject& object) = nullptr;
    bool (*isInstance)(const Component& component) = nullptr;
    std::vector<FieldBinding> fields;

    const FieldBinding* FindField(std::string_view field) const;
};

class ComponentRegistry {
public:
    // The registry the resource loader reads.
    static ComponentRegistry& Global();

    // Registers T (default-constructible) under name with its fields. Registering a name again
    // replaces the entry; an error is logged when another type already held the name.
    template <class T>
    void Add(std::string name, std::vector<FieldBinding> fields = {}) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        Add(ComponentType{
            std::move(name),
            [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
            [](const Component& component) { return ComponentAs<const T>(&component) != nullptr; },
            std::move(fields),
        });
    }

    const ComponentType* Find(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    void Add(ComponentType type);

    std::map<std::string, ComponentType, std::less<>> m_types;
};

}  // namespace platform
