/*
 * Deep-copies object trees in two passes. CopyTree builds the objects, transforms and components
 * and records each original id with the id of its copy; Copy then has the new components swap
 * their recorded ids through VisitRefs, which needs the complete map because a reference may point
 * to something copied later. The new root is inactive during both passes, and hooks wait for the
 * SetActive at the end.
 */
#include "platform/scene/Instantiate.h"

#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"

#include <unordered_map>

namespace platform {
namespace {
std::uint64_t Key(ObjectId id) {
    // Index 2 with generation 3 gives 0x200000003, so ids that share a slot but not a generation
    // stay distinct.
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// Points ids of the original tree at their copies.
class CopyRemap : public RefVisitor {
public:
    void Add(ObjectId original, ObjectId copy) { m_map.emplace(Key(original), copy); }
    ObjectId CopyOf(ObjectId original) const {
        auto it = m_map.find(Key(original));
        return it == m_map.end() ? ObjectId{} : it->second;
    }

protected:
    void Visit(ObjectId& id) override {
        // An id without an entry lies outside the original tree, or belongs to a component that
        // was not copied, and is left as it is.
        auto it = m_map.find(Key(id));
        if (it != m_map.end()) id = it->second;
    }

private:
    std::unordered_map<std::uint64_t, ObjectId> m_map;
};

void CopyTree(const GameObject& original, GameObject& copy, Scene& scene, CopyRemap& remap,
              std::vector<Component*>& copied) {
    // The object and its Transform have separate ids, so each needs its own entry for references
    // to either to be redirected.
    remap.Add(original.Id(), copy.Id());
    remap.Add(original.GetTransform().Id(), copy.GetTransform().Id());
    Transform& to = copy.GetTransform();
    const Transform& from = original.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> clone = component->Clone();
        // Skipping leaves no map entry, so CopyOf later answers the null id and
        // InstantiateComponent returns null for this component.
        if (!clone) {
            Log::Error("a component of \"{}\" cannot be copied; the copy goes without it",
                       original.Name());
            continue;
        }
        remap.Add(component->Id(), clone->Id());
        copied.push_back(&copy.AddComponent(std::move(clone)));
    }
    for (const Transform* child : from.Children()) {
        const GameObject& source = child->GetGameObject();
        // The child takes over its own active flag, but under an inactive root that does not make
        // it active in the hierarchy.
        GameObject& made = scene.CreateObject({.name = source.Name(),
                                               .tag = source.Tag(),
                                               .layer = source.Layer(),
                                               .active = source.ActiveSelf(),
                                               .parent = &to});
        CopyTree(source, made, scene, remap, copied);
    }
}

GameObject& Copy(const GameObject& original, Scene& scene, Transform* parent, CopyRemap& remap) {
    // Built as an inactive root so that no hook runs before the whole copy exists.
    GameObject& copy = scene.CreateObject({.name = original.Name(),
                                           .tag = original.Tag(),
                                           .layer = original.Layer(),
                                           .active = false});
    std::vector<Component*> copied;
    CopyTree(original, copy, scene, remap, copied);
    for (Component* component : copied)
        component->VisitRefs(remap);
    // Parented only now: if parent lies inside the original tree, an earlier SetParent would make
    // CopyTree meet the copy among the children it is copying. It also precedes SetActive, so the
    // copy is activated in its final place.
    if (parent) copy.GetTransform().SetParent(parent, false);
    // For an original whose own flag is off this changes nothing, and the copy stays inactive.
    copy.SetActive(original.ActiveSelf());
    return copy;
}

// A parent decides the scene; without one it is the running scene, or the original's own scene
// when none is running.
Scene& TargetScene(const GameObject& original, Transform* parent) {
    Scene* scene = parent ? &parent->GetGameObject().GetScene() : SceneLoading::Active();
    return scene ? *scene : original.GetScene();
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    CopyRemap remap;
    return Copy(original, TargetScene(original, parent), parent, remap);
}

GameObject& Instantiate(const GameObject& original, Scene& scene) {
    CopyRemap remap;
    return Copy(original, scene, nullptr, remap);
}

Component* InstantiateComponent(const Component& original, Transform* parent) {
    CopyRemap remap;
    const GameObject& object = original.GetGameObject();
    Copy(object, TargetScene(object, parent), parent, remap);
    // Looked up by id because hooks run inside Copy and may already have destroyed the new
    // component; the answer is then null.
    return FindComponent(remap.CopyOf(original.Id()));
}

}  // namespace platform
