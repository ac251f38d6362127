// The registry manager of the controllers; it holds no state of its own.
#pragma once

#include "util/Singleton.h"

class ControlManager : public Util::Singleton<ControlManager> {
    friend class Util::Singleton<ControlManager>;

protected:
    ControlManager() = default;
    void Init() override;
};
