// The framework's settings record: sound on or off and the language code.
#pragma once

#include "services/ModelsBase.h"

#include <string>

class SettingModels : public ModelsBase {
public:
    bool SoundState() const { return m_SoundState; }
    void SetSoundState(bool on) { m_SoundState = on; }
    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string language) { m_Language = std::move(language); }

private:
    bool m_SoundState = true;
    std::string m_Language = "EN";
};
