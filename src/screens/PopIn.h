// The pop-in every screen panel opens with: from a speck to full size, overshooting a little.
#pragma once

namespace platform {
class Transform;
}

inline constexpr float kPopInStart = 0.01f;
inline constexpr float kPopInSeconds = 0.3f;

// Scales body to 0.01 at once, then to 1 over 0.3 s with out-back easing.
void PopIn(platform::Transform& body);
