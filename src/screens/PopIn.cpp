/*
 * Shrinks the panel before the tween, since DOScale grows from the current scale.
 */
#include "screens/PopIn.h"

#include "platform/tween/TransformTweens.h"

void PopIn(platform::Transform& body) {
    body.SetLocalScale(glm::vec3(kPopInStart));
    platform::DOScale(body, 1.0f, kPopInSeconds).SetEase(platform::Ease::OutBack);
}
