// A text widget: UTF-8 text laid out in the UiRect with a font size, colour and alignment.
#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    std::string m_text;  // UTF-8; "\n" starts a new line
    int m_fontSize = 30;
    TextAlignment m_alignment = TextAlignment::MiddleCenter;
    // Breaks lines that are wider than the rect; off lets them run past its sides.
    bool m_wrap = true;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
};

}  // namespace platform
