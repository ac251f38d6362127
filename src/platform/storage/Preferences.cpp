#include "platform/storage/Preferences.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/run/MainThreadQueue.h"
#include "platform/storage/CorruptFile.h"
#include "platform/storage/JsonNesting.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/storage/ReplaceFile.h"
#include "platform/storage/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The store's write-through; the file keeps its old record when this fails.
Result<void> WriteAtomically(const fs::path& file, const std::string& text, Durability durability) {
    Result<void> written = ReplaceFile(file, {text}, durability);
    if (!written.Ok())
        Log::Error("cannot write the preferences file {}: {}", file.string(), written.Error());
    return written;
}

// The lock on a data folder, taken once per process however many stores it opens there: another
// program on the folder would write over this one's record, and clean up its temporaries.
struct HeldLock {
    int fd = -1;
    int users = 0;
};

std::mutex& LocksMutex() {
    static auto* mutex = new std::mutex();  // never freed: stores close during exit
    return *mutex;
}

std::map<fs::path, HeldLock>& Locks() {
    static auto* locks = new std::map<fs::path, HeldLock>();
    return *locks;
}

bool Lock(const fs::path& file, std::chrono::milliseconds wait) {
    std::lock_guard guard(LocksMutex());
    auto held = Locks().find(file);
    if (held != Locks().end()) {
        ++held->second.users;
        return true;
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    auto giveUp = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= giveUp) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    Locks()[file] = {fd, 1};
    return true;
}

void Unlock(const fs::path& file) {
    std::lock_guard guard(LocksMutex());
    auto held = Locks().find(file);
    if (held == Locks().end() || --held->second.users > 0) return;
    ::close(held->second.fd);
    Locks().erase(held);
}

// Statics die in reverse order of construction and the store may still log while it flushes at
// exit, so the slot is first touched only after a store (whose constructor logs) exists. The flag
// is trivial and can be read at any time.
bool g_haveCurrent = false;

std::unique_ptr<Preferences>& CurrentSlot() {
    static std::unique_ptr<Preferences> slot;
    return slot;
}

}  // namespace

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A browser build without threads writes each snapshot at once, on the frame loop's thread.
class Preferences::Writer {
public:
    explicit Writer(fs::path file) : m_file(std::move(file)) {}
    void Submit(const std::string& text) {
        const Result<void> written = WriteAtomically(m_file, text, Durability::Durable);
        // Told as the threaded writer tells it: once after a success, from the frame loop.
        if (!written.Ok() && m_lastOk && m_onFailure)
            MainThreadQueue::Post(
                [handler = m_onFailure, error = written.Error()] { handler(error); });
        m_lastOk = written.Ok();
    }
    bool WaitIdle() const { return m_lastOk; }
    void OnFailure(WriteFailed handler) { m_onFailure = std::move(handler); }

private:
    const fs::path m_file;
    bool m_lastOk = true;
    WriteFailed m_onFailure;
};
#else
// Owns the thread that puts snapshots on disk. Only the newest snapshot not yet taken is kept.
class Preferences::Writer {
public:
    explicit Writer(fs::path file) : m_file(std::move(file)), m_thread([this] { Run(); }) {}

    ~Writer() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void Submit(std::string text) {
        {
            std::lock_guard lock(m_mutex);
            m_pending = std::move(text);
        }
        m_wake.notify_one();
    }

    bool WaitIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
        return m_lastOk;
    }

    void OnFailure(WriteFailed handler) {
        std::lock_guard lock(m_mutex);
        m_onFailure = std::move(handler);
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_pending || m_stop; });
            if (!m_pending) return;
            std::string text = std::move(*m_pending);
            m_pending.reset();
            m_busy = true;
            lock.unlock();
            const Result<void> written = WriteAtomically(m_file, text, Durability::Durable);
            lock.lock();
            m_busy = false;
            // Only the first failure after a success is told: the next change retries anyway.
            if (!written.Ok() && m_lastOk && m_onFailure)
                MainThreadQueue::Post(
                    [handler = m_onFailure, error = written.Error()] { handler(error); });
            m_lastOk = written.Ok();
            if (!m_pending) m_idle.notify_all();
        }
    }

    const fs::path m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<std::string> m_pending;
    bool m_busy = false;
    bool m_stop = false;
    bool m_lastOk = true;
    WriteFailed m_onFailure;
    std::thread m_thread;  // last: starts after the fields it uses exist
};
#endif

Preferences::Preferences(const fs::path& folder, Options options)
    : m_file(folder / "prefs.json"), m_lockFile(folder / "prefs.json.lock"), m_options(options) {
    Log::Info("preferences file: {}", m_file.string());
    std::error_code error;
    fs::create_directories(folder, error);
    m_locked = Lock(m_lockFile, m_options.lockWait);
    if (!m_locked) {
        m_inUseElsewhere = true;
        Log::Error(
            "the data folder {} is in use by another game; this one reads the preferences but "
            "keeps "
            "changes in memory only",
            folder.string());
    }
    Load();
}

Preferences::~Preferences() {
    m_writer.reset();  // the last change is on disk before the folder is let go
    if (m_locked) Unlock(m_lockFile);
}

void Preferences::Load() {
    FileRead read = ReadWholeFile(m_file, m_options.maxFileBytes);
    switch (read.status) {
        case FileRead::Status::Missing:
            StartWriting();
            return;
        case FileRead::Status::Unreadable:
            // Not known to be bad: the next start tries again.
            Log::Error(
                "cannot read the preferences file {} ({}); it is left as it is and this run keeps "
                "changes in memory only",
                m_file.string(), read.error);
            return;
        case FileRead::Status::TooLarge:
            if (m_locked) MoveAside(fmt::format("is larger than {} bytes", m_options.maxFileBytes));
            return;
        case FileRead::Status::Read:
            break;
    }
    if (!NestsTooDeep(read.text)) {
        auto parsed = nlohmann::json::parse(read.text, nullptr, false);
        if (parsed.is_object()) {
            m_values = std::move(parsed);
            StartWriting();
            return;
        }
    }
    // The other game's to move aside, if it is still bad when that one starts.
    if (m_locked) MoveAside("is not a JSON object");
}

void Preferences::MoveAside(const std::string& why) {
    fs::path aside = CorruptName(m_file);
    std::error_code error;
    fs::rename(m_file, aside, error);
    if (error) {
        Log::Error(
            "preferences file {} {} and cannot be moved aside ({}); starting empty, changes are "
            "kept in memory only",
            m_file.string(), why, error.message());
        return;
    }
    Log::Error("preferences file {} {}; moved to {}, starting empty", m_file.string(), why,
               aside.string());
    StartWriting();
}

void Preferences::StartWriting() {
    if (!m_locked) return;
    // Under the lock no other program writes here: a temporary is one that an interrupted write
    // left behind, and it never became the file.
    const std::string prefix = m_file.filename().string() + ".tmp";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_file.parent_path(), error)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        if (fs::remove(entry.path(), error))
            Log::Warning("removed {}, left by an interrupted write", entry.path().string());
    }
    m_writable = true;
    if (m_options.durability == Durability::Durable) m_writer = std::make_unique<Writer>(m_file);
}

void Preferences::Store() {
    if (!m_writable) return;
    std::string text = m_values.dump(2) + "\n";
    if (m_writer) {
        m_writer->Submit(std::move(text));
        return;
    }
    // Without the flushes a write is cheap enough for the calling thread.
    const Result<void> written = WriteAtomically(m_file, text, Durability::Volatile);
    if (!written.Ok() && m_lastWriteOk && m_onFailure) m_onFailure(written.Error());
    m_lastWriteOk = written.Ok();
}

void Preferences::OnWriteFailed(WriteFailed handler) {
    if (m_writer) {
        m_writer->OnFailure(std::move(handler));
    } else {
        m_onFailure = std::move(handler);
    }
}

bool Preferences::Flush() {
    if (!m_writable) return false;
    return m_writer ? m_writer->WaitIdle() : m_lastWriteOk;
}

Preferences& Preferences::Current() {
    if (!g_haveCurrent) {
        long long limit = Settings::Current().GetInt("prefs_max_bytes",
                                                     static_cast<long long>(kDefaultMaxFileBytes));
        Options options;
        if (limit > 0) options.maxFileBytes = static_cast<std::uintmax_t>(limit);
        SetCurrent(std::make_unique<Preferences>(DataFolder(), options));
    }
    return *CurrentSlot();
}

void Preferences::SetCurrent(std::unique_ptr<Preferences> store) {
    g_haveCurrent = store != nullptr;
    CurrentSlot() = std::move(store);
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    Store();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        return value <= INT_MAX ? static_cast<int>(value) : fallback;
    }
    if (it->is_number_integer()) {
        auto value = it->get<std::int64_t>();
        return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
    }
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end() || !it->is_number_float()) return fallback;
    return static_cast<float>(it->get<double>());
}

std::optional<std::string> Preferences::GetJsonText(std::string_view key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->dump();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    nlohmann::json text = value;
    try {
        (void)text.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error("preference {}: the text is not valid UTF-8; not stored", std::string(key));
        return;
    }
    m_values[std::string(key)] = std::move(text);
    Store();
}

void Preferences::SetInt(std::string_view key, int value) {
    m_values[std::string(key)] = value;
    Store();
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("preference {}: {} cannot be stored; not stored", std::string(key), value);
        return;
    }
    m_values[std::string(key)] = static_cast<double>(value);
    Store();
}

}  // namespace platform
