// The player's key-value preferences (strings, ints, floats): one JSON object file, prefs.json,
// written through to disk on every change by atomic replace. docs/prefs.md gives the format.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // Opens folder/prefs.json. A file that is not a JSON object (or nests deeper than
    // kMaxJsonNesting) is moved aside to prefs.json.corrupt-<unix seconds> (reported) and the
    // store starts empty.
    explicit Preferences(const std::filesystem::path& folder);
    // Waits until the last change is on disk.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The store of the running program, opened in DataFolder() on first use. Main thread only.
    static Preferences& Current();
    // Makes store the current one (the previous one is flushed and closed); nullptr makes the next
    // Current() open DataFolder() again.
    static void SetCurrent(std::unique_ptr<Preferences> store);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // A key that is absent or holds a value of another type gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;

    // Each change is handed to a writer thread at once; the newest contents win, durable within
    // a few milliseconds. A value the file cannot hold (text that is not UTF-8, a float that is
    // not finite) is refused and reported.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    // Waits until every change made so far is on disk. False if the last write failed (the
    // failure was logged); the values in memory are unaffected either way.
    [[nodiscard]] bool Flush();

    const std::filesystem::path& File() const { return m_file; }

private:
    class Writer;

    void Load();
    void Store();

    std::filesystem::path m_file;
    nlohmann::json m_values = nlohmann::json::object();
    // Null when an unreadable file could not be moved aside: changes then stay in memory rather
    // than overwrite it.
    std::unique_ptr<Writer> m_writer;
};

}  // namespace platform
