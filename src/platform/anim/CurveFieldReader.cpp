/*
 * Turns a JSON list into an animation curve, checking the shape of each key before it is used.
 * Keys are gathered in a local list and handed to the curve at the end, so a refused value leaves
 * the caller's curve as it was.
 */
#include "platform/anim/CurveFieldReader.h"

namespace platform {

bool FieldReader<AnimationCurve>::Read(const nlohmann::json& value, AnimationCurve& out,
                                       const FileObjects&, std::string& error) {
    const char* form = "expects a list of [time, value, inTangent, outTangent] keys";
    if (!value.is_array()) {
        error = form;
        return false;
    }
    std::vector<CurveKey> keys;
    for (const auto& key : value) {
        // Time and value are required. [0, 1] becomes a key at time 0 with value 1 and both
        // tangents 0, while one number or five refuse the whole list.
        if (!key.is_array() || key.size() < 2 || key.size() > 4) {
            error = form;
            return false;
        }
        float numbers[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (!key[i].is_number()) {
                error = form;
                return false;
            }
            numbers[i] = key[i].get<float>();
        }
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // The constructor sorts, so a file may list keys in any order. An empty list is accepted and
    // gives a curve that evaluates to 0.
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace platform
