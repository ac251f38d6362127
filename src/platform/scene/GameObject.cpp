/*
 * Changes a scene object's own state and leaves the consequences, such as running hooks and
 * deleting, to its Scene. Fields are updated before the scene is called, so hooks that run inside
 * that call see the new state.
 */
#include "platform/scene/GameObject.h"

#include "platform/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, const GameObjectDef& def)
    : m_scene(&scene),
      m_name(def.name),
      m_tag(def.tag),
      m_activeSelf(def.active),
      m_transform(*this) {
    // Goes through the setter so that an out-of-range layer is logged and the object keeps layer
    // 0; m_name is already set for the message.
    SetLayer(def.layer);
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer {} of \"{}\" refused: layers are 0 to 31", layer, m_name);
        return;
    }
    m_layer = layer;
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    m_transform.TouchSubtree();  // searches below must see what this shows or hides
    m_scene->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_gameObject = this;
    component->NumberType();
    m_transform.TouchSubtree();
    m_components.push_back(std::move(component));
    // Must come last: Awake may look this component up on its object, or add another one to
    // m_components.
    if (m_activeInHierarchy) m_scene->AwakeAndEnable(*m_components.back());
}

void Destroy(GameObject& object) {
    // A repeated request stops here, so the id is queued once.
    if (object.m_destroyRequested) return;
    object.m_destroyRequested = true;
    object.m_scene->QueueDestroy(object.Id());
}

void DestroyImmediate(GameObject& object) {
    const ObjectId id = object.Id();
    object.m_scene->RunDestroyHooks(object);
    // The hooks may have destroyed it already.
    if (auto* still = FindGameObject(id)) still->m_scene->Delete(*still);
}

}  // namespace platform
