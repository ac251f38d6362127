/*
 * Copies templates into the scene and arranges their timed removal. A placed copy is built under
 * an inactive stage object, receives its local pose there and only then moves to its real parent.
 * The timer is a component added to the object it will remove.
 */
#include "playfield/TemplateCopies.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "playfield/Removal.h"

namespace {

// Lives on the object it removes, so the timer ends with the object whatever happens to its
// maker.
class TimedRemoval : public platform::Component {
public:
    explicit TimedRemoval(float seconds) : m_seconds(seconds) {}

protected:
    // Once, when the object first becomes active.
    void Awake() override {
        Invoke("remove", m_seconds, [this] { RemoveObject(GetGameObject()); });
    }

private:
    float m_seconds;
};

}  // namespace

platform::GameObject* SpawnTemplate(const std::string& path, platform::Transform* parent) {
    std::shared_ptr<platform::GameObject> original =
        ResourcesLoad::Load<platform::GameObject>(path);
    if (!original) {
        platform::Log::Error("template \"{}\" is missing", path);
        return nullptr;
    }
    return &platform::Instantiate(*original, parent);
}

platform::GameObject* SpawnTemplatePlaced(const std::string& path, platform::Transform& parent,
                                          const glm::vec3& position, const glm::vec3& angles) {
    platform::GameObject& stage = parent.GetGameObject().GetScene().CreateObject(
        {.name = "stage", .active = false, .parent = &parent});
    platform::GameObject* object = SpawnTemplate(path, &stage.GetTransform());
    if (object) {
        platform::Transform& at = object->GetTransform();
        at.SetLocalPosition(position);
        at.SetLocalEulerAngles(angles);
        // The template's own root scale is replaced here, unlike in SpawnTemplate.
        at.SetLocalScale(glm::vec3(1.0f));
        // Passing false keeps the local values just set, so they now count from parent.
        at.SetParent(&parent, false);
    }
    // Comes after the move, or the copy would go with the stage; it also runs when the template
    // was missing.
    RemoveObject(stage);
    return object;
}

void RemoveAfter(platform::GameObject& object, float seconds) {
    object.AddComponent<TimedRemoval>(seconds);
}
