// The close animation shared by the popup close buttons: the page fades and shrinks away, then
// its mask (the page's parent) clears, and 0.4 s after the press the popup root goes.
#pragma once

namespace platform {
class Component;
class GameObject;
}  // namespace platform

inline constexpr float kPageFadeSeconds = 0.17f;
inline constexpr float kMaskClearSeconds = 0.23f;
inline constexpr float kPageDestroyDelay = 0.4f;

enum class PageTexts { Destroy, Fade };

// host runs the delayed destroy, so it must live under the popup or outlast it.
void ClosePage(platform::Component& host, platform::GameObject& page, PageTexts texts);

// A close button's press, wired once before its first frame to the Button on host's object.
void OnButtonClick(platform::Component& host, void (*press)(platform::Component&));
