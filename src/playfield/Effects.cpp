#include "playfield/Effects.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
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
        // The wait counts from the first activation, so on an inactive object it starts later than
        // the RemoveAfter call.
        Invoke("remove", m_seconds, [this] { RemoveObject(GetGameObject()); });
    }

private:
    float m_seconds;
};

}  // namespace

platform::GameObject* SpawnTemplate(const std::string& path, platform::Transform* parent) {
    auto prefab = platform::Resources::Load<platform::Prefab>(path);
    if (!prefab) {
        platform::Log::Error("template \"{}\" is missing", path);
        return nullptr;
    }
    return &platform::Instantiate(prefab->Root(), parent);
}

void RemoveAfter(platform::GameObject& object, float seconds) {
    object.AddComponent<TimedRemoval>(seconds);
}
