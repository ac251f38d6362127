// Framework settings (server addresses, keys, salts): resources/Config/settings.json, overridden by
// settings.json in the data folder, overridden by CRITTER_TOWER_<KEY> environment variables.
// Values are never logged: several of them are secrets.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : m_values(std::move(values)) {}

    // Reads the two files; either may be missing, a malformed one is reported and skipped.
    static Settings Load(const std::filesystem::path& resourceRoot,
                         const std::filesystem::path& dataFolder);

    // The settings of the running program, loaded from ResourceRoot() and DataFolder() on first
    // use.
    static const Settings& Current();
    static void SetCurrent(Settings settings);
    // Forgets the current settings; the next Current loads them again.
    static void Reset();

    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<long long> GetInt(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    long long GetInt(std::string_view key, long long fallback) const;

private:
    // The environment variable first, then the files' value.
    std::optional<nlohmann::json> Find(std::string_view key) const;

    nlohmann::json m_values = nlohmann::json::object();
};

// "bundle_key" -> "CRITTER_TOWER_BUNDLE_KEY".
std::string SettingEnvironmentName(std::string_view key);

}  // namespace platform
