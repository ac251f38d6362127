/*
 * Keeps the component types by name and resolves the references that files write as JSON.
 * ReadReferenceTarget checks the form against the field's kind, then asks the file for the object,
 * and only for component fields goes on to look up the type and search the object's components.
 * Add fills the map that Find and Names read.
 */
#include "platform/resources/ComponentRegistry.h"

#include "platform/Log.h"

namespace platform {

Result<Object*> ReadReferenceTarget(const nlohmann::json& value, const FileObjects& file,
                                    ReferenceKind kind) {
    // A null reference is valid and leaves the field empty.
    if (value.is_null()) return nullptr;
    const char* form = kind == ReferenceKind::Component
                           ? "a reference {\"ref\": path, \"component\": type} or null"
                           : "a reference {\"ref\": path} or null";
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
        return Fail(fmt::format("expects {}, got {}", form,
                                value.is_object() ? value.dump() : value.type_name()));
    // A misspelt member is reported by name instead of being passed over.
    for (const auto& [key, member] : value.items()) {
        if (key != "ref" && key != "component")
            return Fail(fmt::format("expects {}, got an unknown member \"{}\"", form, key));
    }
    const std::string& path = value["ref"].get_ref<const std::string&>();
    bool named = value.contains("component");
    // A component must be named exactly when the field takes one; either mismatch gets its own
    // message.
    if (named != (kind == ReferenceKind::Component))
        return Fail(
            named ? fmt::format("refers to a component of \"{}\", but the field takes an object",
                                path)
                  : fmt::format("refers to the object \"{}\", but the field takes a component "
                                "(add \"component\": type)",
                                path));
    Result<GameObject*> found = file.FindObject(path);
    if (!found.Ok()) return Fail(found.Error());
    GameObject* object = found.Value();
    if (kind == ReferenceKind::Object) return object;
    if (kind == ReferenceKind::Transform) return &object->GetTransform();
    // Only the component kind gets this far, and the check above has made sure the member exists,
    // which reading it from a const value requires.
    if (!value["component"].is_string())
        return Fail(
            fmt::format("expects a component type name, got {}", value["component"].type_name()));
    const std::string& typeName = value["component"].get_ref<const std::string&>();
    const ComponentType* type = file.FindType(typeName);
    if (!type) return Fail(fmt::format("refers to the unknown component type \"{}\"", typeName));
    // The first match in the object's order wins, so a reference can't reach a second component of
    // the same type.
    for (const auto& component : object->Components())
        if (type->isInstance(*component)) return component.get();
    return Fail(fmt::format("refers to a {} on \"{}\", which has none", typeName, path));
}

const FieldBinding* ComponentType::FindField(std::string_view field) const {
    for (const FieldBinding& binding : fields)
        if (binding.name == field) return &binding;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    // Made on the first call, so registration code finds it ready whenever it runs.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    auto found = m_types.find(type.name);
    // Each type has its own add function, so comparing the pointers tells a repeated registration
    // of one type, which stays silent, from a clash of two.
    if (found != m_types.end() && found->second.add != type.add)
        Log::Error("component type name \"{}\" registered by two types; the later one holds it",
                   type.name);
    // The key needs its own copy, as the type's name moves into the entry along with the rest.
    std::string name = type.name;
    m_types.insert_or_assign(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto found = m_types.find(name);
    return found == m_types.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : m_types)
        names.push_back(name);
    return names;
}

}  // namespace platform
