/*
 * Turns a JSON list of keys into an AnimationCurve, refusing the whole list if one key is
 * malformed.
 */
#include "platform/anim/CurveFieldReader.h"

namespace platform {

Result<void> FieldReader<AnimationCurve>::Read(const nlohmann::json& value, AnimationCurve& out,
                                               const FileObjects&) {
    const char* form = "expects a list of [time, value, inTangent, outTangent] keys";
    if (!value.is_array()) return Fail(form);
    std::vector<CurveKey> keys;
    for (const auto& key : value) {
        if (!key.is_array() || key.size() < 2 || key.size() > 4) return Fail(form);
        // Tangents left out stay 0: [0.5, 1] becomes the key 0.5, 1, 0, 0.
        float numbers[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (!key[i].is_number()) return Fail(form);
            numbers[i] = key[i].get<float>();
        }
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // Reached only when every key was valid, so a failed read leaves out unchanged.
    out = AnimationCurve(std::move(keys));
    return {};
}

}  // namespace platform
