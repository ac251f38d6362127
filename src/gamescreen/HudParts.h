// Showing, hiding and labelling the scene parts the game screen refers to. A part the scene does
// not link (a null reference) is left alone, so a partial scene still plays.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

#include <string>

namespace hud {

inline platform::GameObject* ObjectOf(platform::GameObject* object) {
    return object;
}
inline platform::GameObject* ObjectOf(platform::Transform* transform) {
    return transform ? &transform->GetGameObject() : nullptr;
}
inline platform::GameObject* ObjectOf(platform::Component* component) {
    return component ? &component->GetGameObject() : nullptr;
}

template <class T>
platform::Transform* TransformOf(const platform::Ref<T>& part) {
    platform::GameObject* object = ObjectOf(part.Get());
    return object ? &object->GetTransform() : nullptr;
}

template <class T>
void Show(const platform::Ref<T>& part, bool shown) {
    if (platform::GameObject* object = ObjectOf(part.Get())) object->SetActive(shown);
}

template <class T>
bool Shown(const platform::Ref<T>& part) {
    platform::GameObject* object = ObjectOf(part.Get());
    return object && object->ActiveSelf();
}

inline void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->m_text = std::move(value);
}

// Local height of a part, keeping its x and z.
template <class T>
void SetLocalY(const platform::Ref<T>& part, float y) {
    if (platform::Transform* t = TransformOf(part)) {
        glm::vec3 p = t->LocalPosition();
        t->SetLocalPosition({p.x, y, p.z});
    }
}

}  // namespace hud
