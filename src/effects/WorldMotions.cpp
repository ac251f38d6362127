/*
 * Both motions store a reference in Start, the first height or the offset to the target, and work
 * out the position from it in each Update.
 */
#include "effects/WorldMotions.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

#include <cmath>

void WarterAnimation::Start() {
    oldPos = GetTransform().Position();
}

void WarterAnimation::Update() {
    radian += perRadian;
    glm::vec3 at = GetTransform().Position();
    // Only y is replaced, so other code can move the object in x and z. With the defaults the
    // first frame lies 0.2 * sin(0.05), about 0.01, above oldPos.y.
    GetTransform().SetPosition({at.x, oldPos.y + radius * std::sin(radian), at.z});
}

void CameraFlow::Start() {
    // Points from this node to the target, hence the subtraction in Update: target x 5 and own x 2
    // give 3, and a target moved to 9 puts the node at 6.
    if (target) offset = target->Position() - GetTransform().Position();
}

void CameraFlow::Update() {
    if (target) GetTransform().SetPosition(target->Position() - offset);
}

void RegisterWorldMotions(platform::ComponentRegistry& registry) {
    using platform::Field;
    registry.Add<WarterAnimation>(
        "WarterAnimation",
        {Field("radian", &WarterAnimation::radian), Field("perRadian", &WarterAnimation::perRadian),
         Field("radius", &WarterAnimation::radius)});
    registry.Add<CameraFlow>("CameraFlow", {Field("target", &CameraFlow::target)});
    registry.Add<CameraEff>("CameraEff");
}
