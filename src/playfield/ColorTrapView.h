// A colour level value carried by a template; nothing in the game reads it.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

class ColorTrapView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    int m_colorLv = 0;
};
