// A frame-rate counter: frames over real seconds, recounted every Update_Interval, shown as
// "FPS:" and two decimals in the Text on the same object.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class ComponentRegistry;
}

class ShowFPS : public platform::Component {
public:
    float Update_Interval = 0.5f;
    float m_lastInterval = 0.0f;  // real seconds at the last count
    int m_frames = 0;
    float m_fps = 0.0f;

    std::string Label() const;

protected:
    void Start() override;
    void Update() override;
};

void RegisterShowFps(platform::ComponentRegistry& registry);
