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

    // The size the text asks for, in canvas units: the width of its longest line unbroken, and
    // the height of its lines as broken at the rect's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
};

}  // namespace platform
