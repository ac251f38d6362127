#include "platform/run/InputScript.h"

#include "platform/ParseNumber.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/ui/CanvasScaling.h"

#include <cmath>
#include <sstream>

namespace platform {

namespace {

using Kind = InputEvent::Kind;

// The words of one line, comments removed.
std::vector<std::string> Words(std::string_view line) {
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool ReadFloat(const std::string& word, float& out) {
    return ParseNumber(word, out) && std::isfinite(out);
}

class Reader {
public:
    Reader(float dt, glm::vec2 screen) : m_dt(dt), m_screen(screen) {}

    // One line; false with the reason in error.
    bool Line(const std::vector<std::string>& words, std::string& error) {
        m_words = &words;
        m_next = 0;
        int frame = 0;
        if (!When(frame, error)) return false;
        std::string command = Word();
        if (command == "tap") {
            glm::vec2 at;
            if (!Point(at, error) || !End(error)) return false;
            if (!Room(2, error)) return false;
            Add(frame, Kind::PointerDown, at);
            Add(frame + 1, Kind::PointerUp, at);
        } else if (command == "drag") {
            glm::vec2 from, to;
            float seconds = 0;
            if (!Point(from, error) || !Point(to, error) || !Seconds(seconds, error) || !End(error))
                return false;
            // In double: a long drag's frame count need not fit an int.
            double steps = std::max(1.0, std::round(static_cast<double>(seconds) / m_dt));
            if (frame + steps + 1 > kInputScriptMaxFrame)
                return Refuse("the drag ends too late", error);
            if (!Room(static_cast<std::size_t>(steps) + 2, error)) return false;
            Add(frame, Kind::PointerDown, from);
            int last = static_cast<int>(steps);
            for (int k = 1; k <= last; ++k)
                Add(frame + k, Kind::PointerMove,
                    from + (to - from) * (static_cast<float>(k) / static_cast<float>(last)));
            Add(frame + last + 1, Kind::PointerUp, to);
        } else if (command == "back") {
            if (!End(error) || !Room(1, error)) return false;
            Add(frame, Kind::Back, glm::vec2(0.0f));
        } else if (command.empty()) {
            return Refuse("a command (tap, drag, back) must follow the time", error);
        } else {
            return Refuse("unknown command \"" + command + "\"", error);
        }
        return true;
    }

    InputScript Take() { return std::move(m_script); }

private:
    std::string Word() { return m_next < m_words->size() ? (*m_words)[m_next++] : std::string(); }

    static bool Refuse(std::string why, std::string& error) {
        error = std::move(why);
        return false;
    }

    bool When(int& frame, std::string& error) {
        std::string kind = Word();
        std::string value = Word();
        if (kind == "at") {
            float seconds = 0;
            if (!ReadFloat(value, seconds) || seconds < 0)
                return Refuse("\"at\" needs seconds of 0 or more, got \"" + value + "\"", error);
            double at = std::round(static_cast<double>(seconds) / m_dt);
            if (at > kInputScriptMaxFrame) return Refuse("the time is too late", error);
            frame = static_cast<int>(at);
        } else if (kind == "frame") {
            if (!ParseNumber(value, frame) || frame < 0)
                return Refuse("\"frame\" needs a frame number of 0 or more, got \"" + value + "\"",
                              error);
            if (frame > kInputScriptMaxFrame) return Refuse("the frame is too late", error);
        } else {
            return Refuse("a line starts with \"at SECONDS\" or \"frame N\"", error);
        }
        return true;
    }

    bool Point(glm::vec2& out, std::string& error) {
        std::string x = Word(), y = Word();
        glm::vec2 canvas;
        if (!ReadFloat(x, canvas.x) || !ReadFloat(y, canvas.y))
            return Refuse("a position is two numbers, got \"" + x + " " + y + "\"", error);
        out = CanvasToScreen(CanvasScaling{}, m_screen, canvas);
        return true;
    }

    bool Seconds(float& out, std::string& error) {
        std::string word = Word();
        if (!ReadFloat(word, out) || out < 0)
            return Refuse("a duration is seconds of 0 or more, got \"" + word + "\"", error);
        return true;
    }

    bool End(std::string& error) {
        if (m_next == m_words->size()) return true;
        return Refuse("unexpected \"" + (*m_words)[m_next] + "\"", error);
    }

    bool Room(std::size_t events, std::string& error) {
        if (m_events + events > kInputScriptMaxEvents)
            return Refuse(
                "the script holds more than " + std::to_string(kInputScriptMaxEvents) + " events",
                error);
        m_events += events;
        return true;
    }

    void Add(int frame, Kind kind, glm::vec2 position) {
        auto& frames = m_script.frames;
        if (frames.size() <= static_cast<std::size_t>(frame)) frames.resize(frame + 1);
        frames[frame].push_back({kind, position});
    }

    float m_dt;
    glm::vec2 m_screen;
    InputScript m_script;
    const std::vector<std::string>* m_words = nullptr;
    std::size_t m_next = 0;
    std::size_t m_events = 0;
};

}  // namespace

Result<InputScript> ParseInputScript(std::string_view text, float dt, glm::vec2 screenSize) {
    if (!(dt > 0)) return Fail("the frame time must be above 0");
    Reader reader(dt, screenSize);
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::string why;
        if (!reader.Line(words, why)) return Fail("line " + std::to_string(number) + ": " + why);
    }
    return reader.Take();
}

Result<InputScript> ReadInputScriptFile(const std::filesystem::path& file, float dt,
                                        glm::vec2 screenSize) {
    FileRead read = ReadWholeFile(file, kInputScriptMaxBytes);
    switch (read.status) {
        case FileRead::Status::Read:
            break;
        case FileRead::Status::Missing:
            return Fail("cannot read " + file.string());
        case FileRead::Status::TooLarge:
            return Fail("cannot read " + file.string() + ": larger than " +
                        std::to_string(kInputScriptMaxBytes >> 20) + " MB");
        case FileRead::Status::Unreadable:
            return Fail("cannot read " + file.string() + ": " + read.error);
    }
    Result<InputScript> script = ParseInputScript(read.text, dt, screenSize);
    if (!script.Ok()) return Fail(file.string() + ": " + script.Error());
    return script;
}

void QueueScript(const InputScript& script, ScriptedInput& input) {
    for (const auto& frame : script.frames)
        input.PushFrame(frame);
}

}  // namespace platform
