/*
 * Passes a component's requests on to what carries them out: enabling and destruction go to the
 * scene of its object, delayed calls and tasks to the Scheduler under the component's id. The
 * owner pointer is null until GameObject::Attach sets it, so starting a task or destroying needs
 * an attached component, while SetEnabled also works before that.
 */
#include "platform/scene/Component.h"

#include "platform/Log.h"
#include "platform/run/Scheduler.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

Component::~Component() = default;

std::uint32_t Component::NumberType() const {
    // Inside a constructor typeid gives the class being built so far. The hint is checked against
    // the type, so when Attach calls this again a number cached that early is corrected.
    m_typeIndex = detail::ComponentTypeIndex(typeid(*this), m_typeIndex);
    return m_typeIndex;
}

Transform& Component::GetTransform() const {
    return m_gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // Before attachment only the flag changes, as there is no scene to run hooks in.
    if (!m_gameObject) return;
    Scene& scene = m_gameObject->GetScene();
    if (enabled) {
        scene.AwakeAndEnable(*this);
    } else if (m_live) {
        // Reached only if OnEnable ran without its OnDisable, so disabling a component that never
        // went live runs no stray hook.
        scene.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject->ActiveInHierarchy();
}

std::unique_ptr<Component> Component::Clone() const {
    if (!m_cloner) return nullptr;
    auto copy = m_cloner(*this);
    // The copy constructor leaves m_cloner null; without this line a copy could not itself be
    // cloned.
    copy->m_cloner = m_cloner;
    return copy;
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Scheduler::Instance().Invoke(Id(), std::move(name), delay, 0.0, false, std::move(call));
}

void Component::InvokeRepeating(std::string name, float first, float period,
                                std::function<void()> call) {
    Scheduler::Instance().Invoke(Id(), std::move(name), first, period, true, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::Instance().CancelInvoke(Id(), name);
}

void Component::CancelInvoke() {
    Scheduler::Instance().CancelInvoke(Id());
}

bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::Instance().IsInvoking(Id(), name);
}

Coroutine Component::StartCoroutine(Task task) {
    // The enabled flag is not consulted: a disabled component on an active object can still start
    // tasks.
    if (!m_gameObject->ActiveInHierarchy() || !m_gameObject->GetScene().Running()) {
        Log::Warning("task not started: \"{}\" is not active", m_gameObject->Name());
        return {};
    }
    return Scheduler::Instance().Start(Id(), std::move(task));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    Scheduler::Instance().Stop(Id(), coroutine);
}

void Component::StopAllCoroutines() {
    Scheduler::Instance().StopAll(Id());
}

void Destroy(Component& component) {
    if (component.m_destroyRequested) return;
    component.m_destroyRequested = true;
    component.GetGameObject().GetScene().QueueDestroy(component.Id());
}

void DestroyImmediate(Component& component) {
    const ObjectId id = component.Id();
    Scene& scene = component.GetGameObject().GetScene();
    scene.RunDestroyHooks(component);
    // The hooks may have destroyed the component already, so it is looked up again by id; the
    // reference could dangle here.
    if (auto* still = FindComponent(id)) still->GetGameObject().GetScene().Delete(*still);
}

}  // namespace platform
