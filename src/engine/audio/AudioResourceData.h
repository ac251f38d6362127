// A configured sound: one row of the audio table (columns "UniqueID", "ResourcePath",
// "AudioType", "DelayPlay").
#pragma once

#include <string>

namespace Engine {

struct AudioResourceData {
    std::string m_strID;
    std::string m_strResourcePath;
    int m_iType = 0;  // the audio types of AudioController.h
    float m_fDelay = 0;
    float m_fVolume = 1.0f;  // set by each play
};

}  // namespace Engine
