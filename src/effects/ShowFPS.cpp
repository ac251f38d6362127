/*
 * Counts frames and turns them into a rate once per interval. Start opens the first interval, and
 * Update counts, closes an interval when it has run out, and writes the label to the text.
 */
#include "effects/ShowFPS.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

std::string ShowFPS::Label() const {
    return fmt::format("FPS:{:.2f}", m_fps);
}

void ShowFPS::Start() {
    m_lastInterval = float(platform::Time::RealtimeSinceStartup());
    m_frames = 0;
}

void ShowFPS::Update() {
    ++m_frames;
    float now = float(platform::Time::RealtimeSinceStartup());
    // The real elapsed time is the divisor, not the nominal interval: 30 frames in 0.6 s give 50.
    if (now > m_lastInterval + Update_Interval) {
        m_fps = float(m_frames) / (now - m_lastInterval);
        m_frames = 0;
        m_lastInterval = now;
    }
    // The label is written each frame but changes with the count, so it reads "FPS:0.00" until the
    // first interval ends.
    if (auto* text = GetGameObject().GetComponent<platform::Text>()) text->m_text = Label();
}

void RegisterShowFps(platform::ComponentRegistry& registry) {
    registry.Add<ShowFPS>("ShowFPS",
                          {platform::Field("Update_Interval", &ShowFPS::Update_Interval)});
}
