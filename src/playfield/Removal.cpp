/*
 * Detaches before destroying, so the old parent loses the object immediately.
 */
#include "playfield/Removal.h"

#include "platform/scene/GameObject.h"

void RemoveObject(platform::GameObject& object) {
    object.GetTransform().SetParent(nullptr, true);
    platform::Destroy(object);
}
