/*
 * Builds game objects from a parsed template or scene document in two passes. BuildNode walks the
 * tree and creates each object with its transform and components, recording object paths in
 * m_paths and components whose fields are still unread in m_pending. ApplyFields runs once the
 * whole tree stands, so a field can refer through FindObject to an object that comes later in the
 * document. The first failure ends the build and is handed up through the callers, already
 * carrying its JSON pointer and object path.
 */
#include "platform/resources/detail/ObjectTree.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/detail/JsonText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// Deeper trees are refused rather than risking the stack.
constexpr int kMaxDepth = 200;

// The members an object node may have. A new one must be listed here as well as read in the
// builder, or nodes that use it are refused.
constexpr std::string_view kObjectMembers[] = {"name",      "tag",        "layer",   "active",
                                               "transform", "components", "children"};
constexpr std::string_view kTransformMembers[] = {"position", "rotation", "scale"};

template <size_t N>
bool Known(const std::string_view (&names)[N], std::string_view name) {
    for (std::string_view known : names)
        if (known == name) return true;
    return false;
}

// Extends a JSON pointer by one escaped step: "/objects/0" and "name" give "/objects/0/name".
std::string Join(std::string_view pointer, std::string_view token) {
    return std::string(pointer) + "/" + JsonPointerToken(token);
}

// An index needs no escaping, as digits contain neither '/' nor '~'.
std::string Join(std::string_view pointer, size_t index) {
    return std::string(pointer) + "/" + std::to_string(index);
}

// Holds the state of one build and is also the FileObjects that field readers receive for their
// lookups. Pending entries point into the document and at components in the scene, so both must
// stay in place until ApplyFields returns.
class TreeBuilder final : public FileObjects {
public:
    TreeBuilder(Scene& scene, const ComponentRegistry& registry)
        : m_scene(scene), m_registry(registry) {}

    // The document itself is the root node, so its pointer is empty, which Refuse prints as "/".
    Result<void> BuildTemplate(const nlohmann::json& document) {
        if (Result<void> step = BuildNode(document, "", "", nullptr, 0); !step.Ok()) return step;
        return ApplyFields();
    }

    Result<void> BuildScene(const nlohmann::json& document) {
        if (!document.is_object())
            return Refuse(
                "", "", "",
                std::string("expects a scene {\"objects\": [...]}, got ") + document.type_name());
        // Checked before "objects" is looked up, so a misspelt key gives an error rather than an
        // empty scene.
        for (const auto& [key, value] : document.items())
            if (key != "objects")
                return Refuse(Join("", key), "", "",
                              fmt::format("unknown member \"{}\" of a scene", key));
        auto objects = document.find("objects");
        // A scene without the member, such as {}, is valid and builds nothing.
        if (objects == document.end()) return {};
        if (!objects->is_array())
            return Refuse("/objects", "", "",
                          std::string("expects an array of objects, got ") + objects->type_name());
        for (size_t i = 0; i < objects->size(); ++i)
            if (Result<void> step = BuildNode((*objects)[i], Join("/objects", i), "", nullptr, 0);
                !step.Ok())
                return step;
        return ApplyFields();
    }

    // Expects the full path from a root, such as "Lamp/Bulb", as BuildNode recorded it. A path
    // shared by several objects fails with their count instead of picking one of them. All roots
    // of a scene document share the one map, so two roots with the same name clash as well.
    Result<GameObject*> FindObject(std::string_view path) const override {
        auto found = m_paths.find(std::string(path));
        if (found == m_paths.end())
            return platform::Fail(
                fmt::format("refers to \"{}\", which is no object of this file", path));
        if (!found->second.object)
            return platform::Fail(
                fmt::format("refers to \"{}\", which names {} objects of this file", path,
                            found->second.count));
        return found->second.object;
    }

    const ComponentType* FindType(std::string_view name) const override {
        return m_registry.Find(name);
    }

private:
    struct Path {
        GameObject* object = nullptr;  // null once several objects share the path
        int count = 0;
    };
    // A component waiting for ApplyFields. The three pointers are borrowed, while the strings are
    // copies because the originals are locals of the build functions and gone by then.
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* node;
        std::string pointer;
        std::string objectPath;
    };

    // Pointer "/components/0/speed", object "Lamp" and component "Mover" give "at
    // /components/0/speed (object Lamp, component Mover): " and the problem. Without an object
    // path the component is left out too.
    static Failure Refuse(const std::string& pointer, const std::string& objectPath,
                          std::string_view component, std::string_view problem) {
        std::string place = pointer.empty() ? "/" : pointer;
        if (objectPath.empty()) return platform::Fail(fmt::format("at {}: {}", place, problem));
        if (component.empty())
            return platform::Fail(fmt::format("at {} (object {}): {}", place, objectPath, problem));
        return platform::Fail(fmt::format("at {} (object {}, component {}): {}", place, objectPath,
                                          component, problem));
    }

    // An absent member is no error and leaves out at the caller's default. A reader's failure gets
    // its place here, with the member name added to the pointer.
    template <class T>
    Result<void> ReadMember(const nlohmann::json& node, std::string_view name, T& out,
                            const std::string& pointer, const std::string& objectPath) {
        auto found = node.find(name);
        if (found == node.end()) return {};
        const Result<void> read = ReadJsonValue(*found, out);
        if (read.Ok()) return {};
        return Refuse(Join(pointer, name), objectPath, "", read.Error());
    }

    // Works depth first: the object is created before its children because they take its Transform
    // as their parent. The same order decides how m_pending is filled, and so the order in which
    // components get their fields.
    Result<void> BuildNode(const nlohmann::json& node, const std::string& pointer,
                           const std::string& parentPath, Transform* parent, int depth) {
        if (!node.is_object())
            return Refuse(pointer, parentPath, "",
                          std::string("expects an object node, got ") + node.type_name());
        // Roots have depth 0, so a node at depth 200 is still built and one at 201 is refused.
        if (depth > kMaxDepth)
            return Refuse(pointer, parentPath, "",
                          fmt::format("objects nested deeper than {} levels", kMaxDepth));

        GameObjectDef def;
        def.parent = parent;
        // The name is read ahead of the unknown-member check so that later messages can give this
        // object's own path; until then they give the parent's.
        if (Result<void> step = ReadMember(node, "name", def.name, pointer, parentPath); !step.Ok())
            return step;
        std::string path = parentPath.empty() ? def.name : parentPath + "/" + def.name;
        for (const auto& [key, value] : node.items())
            if (!Known(kObjectMembers, key))
                return Refuse(Join(pointer, key), path, "",
                              fmt::format("unknown member \"{}\" of an object node", key));
        // '/' separates the names in a path, so an object "a/b" would be confused with a child "b"
        // of "a".
        if (def.name.find('/') != std::string::npos)
            return Refuse(Join(pointer, "name"), parentPath, "",
                          fmt::format("object name \"{}\" contains '/'", def.name));
        if (Result<void> step = ReadMember(node, "tag", def.tag, pointer, path); !step.Ok())
            return step;
        if (Result<void> step = ReadMember(node, "layer", def.layer, pointer, path); !step.Ok())
            return step;
        if (def.layer < 0 || def.layer > 31)
            return Refuse(Join(pointer, "layer"), path, "",
                          fmt::format("layer {} is outside 0..31", def.layer));
        if (Result<void> step = ReadMember(node, "active", def.active, pointer, path); !step.Ok())
            return step;

        // The members that go into def have been checked by now. A failure after this point leaves
        // the object in the scene.
        GameObject& object = m_scene.CreateObject(def);
        Path& entry = m_paths[path];
        // The count goes 1, 2, 3 and never back, so the first object is recorded, the second
        // clears the pointer and later ones keep it null.
        entry.object = ++entry.count == 1 ? &object : nullptr;

        if (Result<void> step = ReadTransform(node, pointer, path, object.GetTransform());
            !step.Ok())
            return step;
        if (Result<void> step = AddComponents(node, pointer, path, object); !step.Ok()) return step;

        auto children = node.find("children");
        if (children == node.end()) return {};
        std::string childrenPointer = Join(pointer, "children");
        if (!children->is_array())
            return Refuse(childrenPointer, path, "",
                          std::string("expects an array of objects, got ") + children->type_name());
        for (size_t i = 0; i < children->size(); ++i)
            if (Result<void> step = BuildNode((*children)[i], Join(childrenPointer, i), path,
                                              &object.GetTransform(), depth + 1);
                !step.Ok())
                return step;
        return {};
    }

    Result<void> ReadTransform(const nlohmann::json& node, const std::string& pointer,
                               const std::string& path, Transform& transform) {
        auto found = node.find("transform");
        if (found == node.end()) return {};
        std::string at = Join(pointer, "transform");
        if (!found->is_object())
            return Refuse(at, path, "",
                          std::string("expects an object, got ") + found->type_name());
        for (const auto& [key, value] : found->items())
            if (!Known(kTransformMembers, key))
                return Refuse(Join(at, key), path, "",
                              fmt::format("unknown member \"{}\" of a transform", key));
        // Members left out get these defaults: {"position": [1, 2, 3]} gives rotation 0 and scale
        // 1. All three are read before the first is set, so a bad member leaves the transform
        // untouched.
        glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
        for (auto [name, value] : {std::pair{"position", &position},
                                   std::pair{"rotation", &rotation}, std::pair{"scale", &scale}})
            if (Result<void> step = ReadMember(*found, name, *value, at, path); !step.Ok())
                return step;
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(rotation);
        transform.SetLocalScale(scale);
        return {};
    }

    Result<void> AddComponents(const nlohmann::json& node, const std::string& pointer,
                               const std::string& path, GameObject& object) {
        auto found = node.find("components");
        if (found == node.end()) return {};
        std::string listPointer = Join(pointer, "components");
        if (!found->is_array())
            return Refuse(listPointer, path, "",
                          std::string("expects an array of components, got ") + found->type_name());
        for (size_t i = 0; i < found->size(); ++i) {
            const nlohmann::json& entry = (*found)[i];
            std::string at = Join(listPointer, i);
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                return Refuse(at, path, "", "expects a component {\"type\": name, fields...}");
            const std::string& name = entry["type"].get_ref<const std::string&>();
            const ComponentType* type = m_registry.Find(name);
            if (!type)
                return Refuse(Join(at, "type"), path, "",
                              fmt::format("unknown component type \"{}\"", name));
            // Every key is matched against the type before the component is added. ApplyFields
            // relies on this when it uses the result of FindField without a null test.
            for (const auto& [key, value] : entry.items()) {
                if (key == "type" || key == "enabled" || type->FindField(key)) continue;
                std::string known;
                for (const FieldBinding& field : type->fields)
                    known += (known.empty() ? "" : ", ") + field.name;
                return Refuse(Join(at, key), path, name,
                              fmt::format("unknown field \"{}\" of {} (fields: {})", key, name,
                                          known.empty() ? "none" : known));
            }
            Component& component = type->add(object);
            // A component is enabled unless its entry says otherwise.
            bool enabled = true;
            if (Result<void> step = ReadMember(entry, "enabled", enabled, at, path); !step.Ok())
                return step;
            component.SetEnabled(enabled);
            // entry refers into the document rather than to a copy, so its address stays valid
            // after this loop.
            m_pending.push_back({&component, type, &entry, at, path});
        }
        return {};
    }

    // Takes components in the order they were built. Within one component, nlohmann::json keeps
    // members sorted by key, so fields are applied in that order and not as written in the file; a
    // field's reader must not count on file order.
    Result<void> ApplyFields() {
        for (const PendingFields& pending : m_pending) {
            for (const auto& [key, value] : pending.node->items()) {
                if (key == "type" || key == "enabled") continue;
                // Passing *this lets the reader resolve object paths and component types against
                // this build.
                const Result<void> read =
                    pending.type->FindField(key)->read(*pending.component, value, *this);
                if (!read.Ok())
                    return Refuse(Join(pending.pointer, key), pending.objectPath,
                                  pending.type->name,
                                  fmt::format("field \"{}\" {}", key, read.Error()));
            }
        }
        return {};
    }

    Scene& m_scene;
    const ComponentRegistry& m_registry;
    std::unordered_map<std::string, Path> m_paths;
    std::vector<PendingFields> m_pending;
};

}  // namespace

Result<void> BuildTemplateTree(const nlohmann::json& document, Scene& scene,
                               const ComponentRegistry& registry) {
    // A new builder for each call keeps the paths of one document out of another's lookups, even
    // when both are built into the same scene.
    TreeBuilder builder(scene, registry);
    return builder.BuildTemplate(document);
}

Result<void> BuildSceneTree(const nlohmann::json& document, Scene& scene,
                            const ComponentRegistry& registry) {
    TreeBuilder builder(scene, registry);
    return builder.BuildScene(document);
}

}  // namespace platform
