/*
 * Merges two JSON files into one object and answers typed lookups from it. Find is the common path
 * of the getters: it asks the environment at each call, so a variable changed later is seen
 * without a reload, while file values stay as Load found them. Current fills g_current on first
 * use; Reset destroys that object, so a reference from Current must not be kept across it.
 */
#include "platform/storage/Settings.h"

#include "platform/Log.h"
#include "platform/ParseNumber.h"
#include "platform/Paths.h"
#include "platform/storage/JsonNesting.h"
#include "platform/storage/ReadWholeFile.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace platform {
namespace {

std::optional<Settings> g_current;
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

// The merge is shallow: a later file replaces the whole value of a top-level key.
// {"a":{"x":1,"y":2}} followed by {"a":{"x":3}} leaves a as {"x":3}, without y.
void MergeFile(nlohmann::json& into, const std::filesystem::path& file) {
    FileRead read = ReadWholeFile(file, kMaxSettingsBytes);
    if (read.status == FileRead::Status::Missing) return;
    const std::string& text = read.text;
    // Nesting is checked before parsing. A file that is unread, too large or too deep gives a null
    // value here, and malformed text a discarded one; both fail the object test below.
    bool readable = read.status == FileRead::Status::Read && !NestsTooDeep(text);
    auto parsed = readable ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!parsed.is_object()) {
        Log::Error("settings file {} is not a readable JSON object; it is ignored", file.string());
        return;
    }
    for (auto& [key, value] : parsed.items())
        into[key] = value;
}

}  // namespace

std::string SettingEnvironmentName(std::string_view key) {
    std::string name = "CRITTER_TOWER_";
    // Different keys can share a variable: "a.b" and "a_b" both end in A_B. The cast matters
    // because isalnum is undefined for negative char values.
    for (char c : key)
        name += std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(c) : '_';
    return name;
}

Settings Settings::Load(const std::filesystem::path& resourceRoot,
                        const std::filesystem::path& dataFolder) {
    nlohmann::json values = nlohmann::json::object();
    // Order sets precedence: the data folder comes second, so its keys win.
    MergeFile(values, resourceRoot / "Config/settings.json");
    MergeFile(values, dataFolder / "settings.json");
    return Settings(std::move(values));
}

const Settings& Settings::Current() {
    if (!g_current) g_current = Load(ResourceRoot(), DataFolder());
    return *g_current;
}

void Settings::SetCurrent(Settings settings) {
    g_current = std::move(settings);
}

void Settings::Reset() {
    g_current.reset();
}

std::optional<nlohmann::json> Settings::Find(std::string_view key) const {
    // The variable becomes a JSON string whatever it looks like, and one set to empty text still
    // hides the file's value.
    if (const char* env = std::getenv(SettingEnvironmentName(key).c_str())) return env;
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return *it;
}

std::optional<std::string> Settings::GetString(std::string_view key) const {
    auto value = Find(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // Other types come back as JSON text: 5 gives "5" and true gives "true", so the fallback
    // overload is used only for an absent key.
    return value->dump();
}

std::optional<long long> Settings::GetInt(std::string_view key) const {
    auto value = Find(key);
    if (!value) return std::nullopt;
    // An unsigned number past the long long range would come back negative.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > LLONG_MAX) {
        Log::Error("setting {} is an integer out of range", std::string(key));
        return std::nullopt;
    }
    if (value->is_number_integer()) return value->get<long long>();
    // Environment values arrive as strings, so "42" has to work as 42. Text that does not parse
    // goes on to the error below, as does a JSON float such as 3.0.
    if (value->is_string()) {
        auto text = value->get<std::string>();
        long long value = 0;
        if (ParseNumber(text, value)) return value;
    }
    Log::Error("setting {} is not an integer", std::string(key));
    return std::nullopt;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return GetString(key).value_or(std::string(fallback));
}

// The fallback covers a value that is present but unusable as well as an absent one; the former
// has been logged by then.
long long Settings::GetInt(std::string_view key, long long fallback) const {
    return GetInt(key).value_or(fallback);
}

}  // namespace platform
