// The controller that would bind click sounds to buttons; it only names the button in the log.
#pragma once

#include "util/ControlsBase.h"

namespace platform {
class Component;
}

class ButtonControl : public Util::ControlsBase<ButtonControl> {
public:
    void Init() {}
    // Logs the name of the button's object.
    void bindSound(const platform::Component& btn);

private:
    friend class Util::ControlsBase<ButtonControl>;
    ButtonControl() = default;
};
