// The player's key-value preferences (strings, ints, floats): one JSON object file, prefs.json,
// written through to disk on every change by atomic replace. docs/prefs.md gives the format.
#pragma once

#include "platform/storage/ReplaceFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 4 << 20;

    struct Options {
        // A larger file is not loaded: it is moved aside like one that does not parse. The
        // running program's store takes it from the setting "prefs_max_bytes".
        std::uintmax_t maxFileBytes = kDefaultMaxFileBytes;
        // Volatile stores skip the flushes to the device and write on the calling thread
        // (scratch stores of fuzzing).
        Durability durability = Durability::Durable;
        // How long to wait for another program's lock on the folder (one closing down) before
        // opening read-only.
        std::chrono::milliseconds lockWait{2000};
    };
    // Told the reason when a write fails after one that did not (or after the first).
    using WriteFailed = std::function<void(const std::string& error)>;

    // Locks the folder (prefs.json.lock) for this program, opens folder/prefs.json and removes the
    // temporaries (prefs.json.tmp*) that interrupted writes left. When another program holds the
    // lock past options.lockWait, the store reads the file but never writes, moves or removes
    // anything, keeping changes in memory (reported; InUseElsewhere() says so). A file
    // that was read whole but is not a JSON object (or nests deeper than kMaxJsonNesting), or
    // that is larger than the limit, is moved aside to prefs.json.corrupt-<unix seconds>
    // (reported) and the store starts empty. A file that is there but cannot be read (no
    // permission, an I/O error, no file handles left) is left alone: the store starts empty and
    // read-only for this run, keeping changes in memory (reported).
    explicit Preferences(const std::filesystem::path& folder, Options options);
    explicit Preferences(const std::filesystem::path& folder) : Preferences(folder, Options()) {}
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
    // The value of key as JSON text, whatever its type; nothing when the key is absent. For keeping
    // a value of an unexpected type rather than losing it.
    std::optional<std::string> GetJsonText(std::string_view key) const;

    // Each change is handed to a writer thread at once; the newest contents win, durable within
    // a few milliseconds. A value the file cannot hold (text that is not UTF-8, a float that is
    // not finite) is refused and reported.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    // Waits until every change made so far is on disk. False if the last write failed (the
    // failure was logged); the values in memory are unaffected either way.
    [[nodiscard]] bool Flush();

    // Runs on the main thread, from the frame loop, for a durable store; on the calling thread for
    // a volatile one.
    void OnWriteFailed(WriteFailed handler);

    // Another program had the folder locked when this store opened.
    bool InUseElsewhere() const { return m_inUseElsewhere; }

    const std::filesystem::path& File() const { return m_file; }

private:
    class Writer;

    void Load();
    void MoveAside(const std::string& why);
    void StartWriting();
    void Store();

    std::filesystem::path m_file;
    std::filesystem::path m_lockFile;
    bool m_locked = false;
    bool m_inUseElsewhere = false;
    nlohmann::json m_values = nlohmann::json::object();
    Options m_options;
    // False when the file could not be read or moved aside: changes then stay in memory rather
    // than overwrite it.
    bool m_writable = false;
    // Durable stores write on this thread.
    std::unique_ptr<Writer> m_writer;
    bool m_lastWriteOk = true;  // volatile stores
    WriteFailed m_onFailure;    // volatile stores
};

}  // namespace platform
