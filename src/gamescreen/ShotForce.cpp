#include "gamescreen/ShotForce.h"

namespace {

constexpr float kSideReach = 20.0f;
constexpr float kSideScale = 690.0f;
constexpr float kUpReach = 30.0f;
constexpr float kUpBase = 9.5f;
constexpr float kUpScale = 840.0f;
constexpr float kAhead = 35000.0f;
constexpr float kAheadTest = 45000.0f;  // the test layout stands farther away

}  // namespace

glm::vec3 ShotForce(glm::vec2 p1, glm::vec2 p2, glm::vec2 screen, glm::vec2 pointer,
                    bool testLayout) {
    float W = p2.x - p1.x;
    float H = p1.y - p2.y;
    // (W / w) * (px - w / 2) / (W / 2) with W cancelled, so a flat aiming area gives no NaN.
    auto offset = [](float at, float size) { return size > 0 ? 2 * at / size - 1 : 0.0f; };
    float nx = offset(pointer.x, screen.x);
    float ny = offset(pointer.y, screen.y);
    float fx = ((W / 720.0f) * nx * kSideReach) * kSideScale;
    float fy = ((H / 1280.0f) * ny * kUpReach + kUpBase) * kUpScale;
    return {fx, fy, testLayout ? kAheadTest : kAhead};
}
