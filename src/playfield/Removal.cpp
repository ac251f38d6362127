/*
 * Detaches before destroying, so searches below the old parent miss the object.
 */
#include "playfield/Removal.h"

#include "platform/GameObject.h"

void RemoveObject(platform::GameObject& object) {
    object.GetTransform().SetParent(nullptr, true);
    platform::Destroy(object);
}
