/*
 * Turns script text into lists of input events indexed by frame, then queues them on a
 * ScriptedInput. ParseInputScript splits the text into lines and words and feeds them to one
 * Reader, which checks each command, converts its times to frames and its canvas positions to
 * pixels, and collects the events. The first bad line ends the parse, and its reason gains the
 * line number and, for a file, the file name on the way out. Limits on frames and events are
 * checked before a command's events are added, so a short script cannot force a huge allocation.
 */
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
    // A # starts a comment even in the middle of a word: "tap 10 20#x" gives tap, 10, 20.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Infinities and NaN are refused here, so the range checks and rounding that follow work on finite
// numbers.
bool ReadFloat(const std::string& word, float& out) {
    return ParseNumber(word, out) && std::isfinite(out);
}

// One Reader serves the whole script: the events and their running count build up across lines,
// while the word position restarts with each line.
class Reader {
public:
    Reader(float dt, glm::vec2 screen) : m_dt(dt), m_screen(screen) {}

    // One line; fails with the reason.
    Result<void> Line(const std::vector<std::string>& words) {
        // Borrowed from the caller and used only while this line is being read.
        m_words = &words;
        m_next = 0;
        Result<int> frame = When();
        if (!frame.Ok()) return Fail(frame.Error());
        const int first = frame.Value();
        std::string command = Word();
        if (command == "tap") {
            Result<glm::vec2> at = Point();
            if (!at.Ok()) return Fail(at.Error());
            if (Result<void> room = EndWithRoom(2); !room.Ok()) return room;
            Add(first, Kind::PointerDown, at.Value());
            Add(first + 1, Kind::PointerUp, at.Value());
        } else if (command == "drag") {
            Result<glm::vec2> from = Point();
            if (!from.Ok()) return Fail(from.Error());
            Result<glm::vec2> to = Point();
            if (!to.Ok()) return Fail(to.Error());
            Result<float> seconds = Seconds();
            if (!seconds.Ok()) return Fail(seconds.Error());
            if (Result<void> end = End(); !end.Ok()) return end;
            // In double: a long drag's frame count need not fit an int.
            double steps = std::max(1.0, std::round(static_cast<double>(seconds.Value()) / m_dt));
            // Checked while still in double, so the casts to size_t and int below are in range.
            if (first + steps + 1 > kInputScriptMaxFrame) return Fail("the drag ends too late");
            // The moves plus one down and one up.
            if (Result<void> room = Room(static_cast<std::size_t>(steps) + 2); !room.Ok())
                return room;
            Add(first, Kind::PointerDown, from.Value());
            int last = static_cast<int>(steps);
            // With dt 0.02, a drag of 0.1 s from frame 10 has 5 steps: down at 10, moves at 11 to
            // 15, each a fifth of the way further, and up at 16. A drag of 0 s still gets one
            // move, straight to the end point.
            for (int k = 1; k <= last; ++k)
                Add(first + k, Kind::PointerMove,
                    from.Value() + (to.Value() - from.Value()) *
                                       (static_cast<float>(k) / static_cast<float>(last)));
            Add(first + last + 1, Kind::PointerUp, to.Value());
        } else if (command == "back") {
            if (Result<void> room = EndWithRoom(1); !room.Ok()) return room;
            Add(first, Kind::Back, glm::vec2(0.0f));
        } else if (command.empty()) {
            // Word gives an empty string only when the line has run out of words.
            return Fail("a command (tap, drag, back) must follow the time");
        } else {
            return Fail("unknown command \"" + command + "\"");
        }
        return {};
    }

    // Moves the script out, so it is called once, after the last line.
    InputScript Take() { return std::move(m_script); }

private:
    std::string Word() { return m_next < m_words->size() ? (*m_words)[m_next++] : std::string(); }

    Result<int> When() {
        std::string kind = Word();
        std::string value = Word();
        if (kind == "at") {
            float seconds = 0;
            if (!ReadFloat(value, seconds) || seconds < 0)
                return Fail("\"at\" needs seconds of 0 or more, got \"" + value + "\"");
            // With dt 0.02, "at 0.5" is frame 25. The limit is tested before the cast, as a double
            // this large might not fit an int.
            double at = std::round(static_cast<double>(seconds) / m_dt);
            if (at > kInputScriptMaxFrame) return Fail("the time is too late");
            return static_cast<int>(at);
        }
        if (kind == "frame") {
            int frame = 0;
            if (!ParseNumber(value, frame) || frame < 0)
                return Fail("\"frame\" needs a frame number of 0 or more, got \"" + value + "\"");
            if (frame > kInputScriptMaxFrame) return Fail("the frame is too late");
            return frame;
        }
        return Fail("a line starts with \"at SECONDS\" or \"frame N\"");
    }

    Result<glm::vec2> Point() {
        // Both words are taken before either is checked, so the message can show the whole
        // position.
        std::string x = Word(), y = Word();
        glm::vec2 canvas;
        if (!ReadFloat(x, canvas.x) || !ReadFloat(y, canvas.y))
            return Fail("a position is two numbers, got \"" + x + " " + y + "\"");
        return CanvasToScreen(CanvasScaling{}, m_screen, canvas);
    }

    Result<float> Seconds() {
        std::string word = Word();
        float seconds = 0;
        if (!ReadFloat(word, seconds) || seconds < 0)
            return Fail("a duration is seconds of 0 or more, got \"" + word + "\"");
        return seconds;
    }

    // Refuses leftover words, so a command with too many arguments fails instead of ignoring some.
    Result<void> End() {
        if (m_next == m_words->size()) return {};
        return Fail("unexpected \"" + (*m_words)[m_next] + "\"");
    }

    Result<void> Room(std::size_t events) {
        // With 999,999 events counted, a tap asking for 2 more is refused. The count grows only on
        // success and before the events are added.
        if (m_events + events > kInputScriptMaxEvents)
            return Fail("the script holds more than " + std::to_string(kInputScriptMaxEvents) +
                        " events");
        m_events += events;
        return {};
    }

    Result<void> EndWithRoom(std::size_t events) {
        if (Result<void> end = End(); !end.Ok()) return end;
        return Room(events);
    }

    void Add(int frame, Kind kind, glm::vec2 position) {
        auto& frames = m_script.frames;
        // Frames skipped over become empty ones, and lines need not be in time order: an earlier
        // frame is simply appended to. Events sharing a frame keep the order of their lines.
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
    // Written as a negation so that NaN is refused too; the times are divided by dt later.
    if (!(dt > 0)) return Fail("the frame time must be above 0");
    Reader reader(dt, screenSize);
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; the text is then emptied to end the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines count too, so the number in an error matches the file.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (Result<void> read = reader.Line(words); !read.Ok())
            return Fail("line " + std::to_string(number) + ": " + read.Error());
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
    // Empty frames are pushed as well, since a frame's place in the queue is its time. With 10
    // frames already waiting, the script's frame 3 is the 14th to be polled.
    for (const auto& frame : script.frames)
        input.PushFrame(frame);
}

}  // namespace platform
