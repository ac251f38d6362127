// Puts settings in force for one scope and brings back the ones before.
#pragma once

#include "platform/storage/Settings.h"

namespace testing_support {

class ScopedSettings {
public:
    explicit ScopedSettings(nlohmann::json values) {
        platform::Settings::SetCurrent(platform::Settings(std::move(values)));
    }
    ~ScopedSettings() { platform::Settings::SetCurrent(m_saved); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

private:
    platform::Settings m_saved = platform::Settings::Current();
};

}  // namespace testing_support
