// How scene and template files give an animation curve: a list of keys, each
// [time, value, inTangent, outTangent] (the tangents may be left out, reading as 0).
#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

template <>
struct FieldReader<AnimationCurve> {
    static Result<void> Read(const nlohmann::json& value, AnimationCurve& out,
                             const FileObjects& file);
};

}  // namespace platform
