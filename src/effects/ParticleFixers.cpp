/*
 * Reapplies sorting orders, layers and local placement to a whole subtree on every frame, so
 * objects added below later are picked up as well. Each component's Update walks its own object
 * and all descendants through EachNode and changes the nodes that concern it. Since the work
 * repeats, its effect has to settle instead of adding up, which matters most for RaiseOrders.
 */
#include "effects/ParticleFixers.h"

#include "platform/Log.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SortedRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerNames.h"
#include "platform/skeleton/Skeleton.h"

namespace {

// A negative order is written as it is, while any other order is a threshold as well as an
// increment. With order 10, a renderer at 3 goes to 13 and is then left alone by later calls
// because 13 is not below 10. One at -15 needs three calls: -5, 5, 15.
void RaiseOrders(platform::GameObject& node, int order) {
    for (platform::SortedRenderer* renderer :
         node.GetComponentsInChildren<platform::SortedRenderer>(true)) {
        if (order < 0)
            renderer->m_sortingOrder = order;
        else if (renderer->m_sortingOrder < order)
            renderer->m_sortingOrder += order;
    }
}

void EachNode(platform::Transform& at, const auto& visit) {
    visit(at.GetGameObject());
    for (platform::Transform* child : at.Children())
        EachNode(*child, visit);
}

}  // namespace

void ParticalDepth::Update() {
    // RaiseOrders covers the node's descendants too, so a renderer under nested effects can be
    // reached several times in one frame. The threshold ends the raising.
    EachNode(GetTransform(), [this](platform::GameObject& node) {
        if (node.GetComponent<platform::ParticleBurst>() ||
            node.GetComponent<platform::SkeletonAnimation>())
            RaiseOrders(node, order);
    });
}

void UpdateLayer::Update() {
    int layer = platform::NameToLayer(m_layer);
    // A negative index means the name is unknown. The nodes then keep their layers, and m_warned
    // limits the log to one line although the lookup repeats each frame.
    if (layer < 0) {
        if (!m_warned)
            platform::Log::Warning("UpdateLayer on \"{}\": no layer is named \"{}\"",
                                   GetGameObject().Name(), m_layer);
        m_warned = true;
        return;
    }
    EachNode(GetTransform(), [layer](platform::GameObject& node) { node.SetLayer(layer); });
}

void UpdatePartical::Update() {
    EachNode(GetTransform(), [](platform::GameObject& node) {
        if (!node.GetComponent<platform::ParticleBurst>()) return;
        // These are local values, relative to the node's own parent.
        node.GetTransform().SetLocalPosition({0.0f, 0.0f, -200.0f});
        node.GetTransform().SetLocalScale(glm::vec3(5.0f));
    });
}

void RegisterParticleFixers(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<ParticalDepth>("ParticalDepth", {Field("order", &ParticalDepth::order)});
    registry.Add<UpdateLayer>("UpdateLayer", {Field("m_layer", &UpdateLayer::m_layer)});
    registry.Add<UpdatePartical>("UpdatePartical");
}
