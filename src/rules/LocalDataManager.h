// Typed access to the current preferences store (platform::Preferences::Current()).
#pragma once

#include "util/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

class LocalDataManager : public Util::Singleton<LocalDataManager> {
    friend class Util::Singleton<LocalDataManager>;

public:
    // Each getter gives defaultVal when the key is absent or holds another type.
    std::string getStringValue(std::string_view key, std::string_view defaultVal) const;
    void setStringValue(std::string_view key, std::string_view val);
    // The value under key as JSON text whatever its type; nothing when absent.
    std::optional<std::string> getJsonText(std::string_view key) const;
    int getIntValue(std::string_view key, int defaultVal) const;
    void setIntValue(std::string_view key, int val);
    float getFloatValue(std::string_view key, float defaultVal) const;
    void setFloatgValue(std::string_view key, float val);
    // Stored as the integer 1 or 0; true only for 1.
    bool getBoolValue(std::string_view key, bool defaultVal) const;
    void setBoolValue(std::string_view key, bool val);

protected:
    LocalDataManager() = default;
    void Init() override;
};
