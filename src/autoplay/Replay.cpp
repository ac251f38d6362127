/*
 * Turns a recorded run into JSON text, reads it back, and lays it out as input to be played.
 * RecordingInput passes on another source's events and stamps each with the frame it was polled
 * in; WriteReplay puts such events after a short header. ReadReplay parses and checks that text,
 * and ReadReplayFile adds the size limit and the file's name in errors. ScriptOf then sorts the
 * events into frames and moves them to the target screen; it indexes by frame without a check of
 * its own, so it relies on the range ReadReplay enforces.
 */
#include "autoplay/Replay.h"

#include "platform/run/InputScript.h"
#include "platform/storage/ReadWholeFile.h"
#include "rules/AppConst.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

namespace autoplay {
namespace {

using Kind = platform::InputEvent::Kind;

// These words are part of the file format: writing and reading both look here, so renaming one
// makes replays written with the old word unreadable.
constexpr std::array<std::pair<Kind, const char*>, 5> kKinds = {{{Kind::PointerDown, "down"},
                                                                 {Kind::PointerMove, "move"},
                                                                 {Kind::PointerUp, "up"},
                                                                 {Kind::Back, "back"},
                                                                 {Kind::Resize, "resize"}}};

const char* NameOf(Kind kind) {
    for (const auto& [k, name] : kKinds)
        if (k == kind) return name;
    // A kind missing from the table is written as "?", which KindNamed does not find, so
    // ReadReplay refuses that replay.
    return "?";
}

std::optional<Kind> KindNamed(const std::string& name) {
    for (const auto& [k, n] : kKinds)
        if (name == n) return k;
    return std::nullopt;
}

// Also sizes the finger table in ScriptOf, one slot for each finger from 0 to this one.
constexpr long long kMaxFinger = 9;
// 64 shifted left by 20 is 67,108,864 bytes; the error text in ReadReplayFile states the same
// limit and has to change with it.
constexpr std::uintmax_t kMostFileBytes = 64 << 20;

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

bool RecordedEvent::operator==(const RecordedEvent& other) const {
    return frame == other.frame && event.kind == other.event.kind &&
           event.position == other.event.position && event.finger == other.event.finger;
}

std::string WriteReplay(const Replay& replay) {
    // ordered_json keeps the keys in the order given here, where the plain json type would sort
    // them by name.
    nlohmann::ordered_json head = {{"format", Replay::kFormat},
                                   {"level", replay.level},
                                   {"seed", replay.seed},
                                   {"dt", replay.dt},
                                   {"revive", replay.revive},
                                   {"frames", replay.frames},
                                   {"screen", {replay.screen.x, replay.screen.y}}};
    // One event a line, so that a replay reads and compares line by line.
    std::string text = head.dump();
    // Drops the header's closing brace so that "events" becomes one more key of the same object;
    // the return line puts the brace back.
    text.pop_back();
    text += ",\n\"events\": [";
    for (std::size_t i = 0; i < replay.events.size(); ++i) {
        const RecordedEvent& e = replay.events[i];
        nlohmann::json event = {e.frame, NameOf(e.event.kind), e.event.position.x,
                                e.event.position.y, e.event.finger};
        // The separator goes before each event, with a comma from the second on, so none trails
        // the last.
        text += (i ? ",\n  " : "\n  ") + event.dump();
    }
    return text + "\n]}\n";
}

platform::Result<Replay> ReadReplay(std::string_view text) {
    // The events are taken out of the document as the parser finishes each one: a tree of a long
    // replay's events would take more than ten times the file's size.
    std::vector<RecordedEvent> taken;
    std::size_t seen = 0;
    std::string badEvent;  // the first malformed event's reason; none is taken after it
    std::string key;
    // Checks one element of the list and keeps it if it is good. Nothing is kept after a bad one,
    // so taken[i] is event i + 1 of the file, which the frame check further down uses for its
    // message.
    auto take = [&](const nlohmann::json& e) {
        ++seen;
        if (!badEvent.empty()) return;
        std::string where = "event " + std::to_string(seen) + ": ";
        // The order matters: the array and its size are tested before an element is indexed, and
        // the types before a value is read. A frame written as 3.0 counts as a fraction and is
        // refused.
        if (!e.is_array() || e.size() != 5 || !e[0].is_number_integer() || !e[1].is_string() ||
            !e[2].is_number() || !e[3].is_number() || !e[4].is_number_integer() ||
            e[4].get<long long>() < 0 || e[4].get<long long>() > kMaxFinger) {
            badEvent = where + "must be [frame, kind, x, y, finger 0 to 9]";
            return;
        }
        auto kind = KindNamed(e[1].get<std::string>());
        if (!kind) {
            badEvent = where + "kind must be down, move, up, back or resize";
            return;
        }
        glm::vec2 at{e[2].get<float>(), e[3].get<float>()};
        if (!Finite(at)) {
            badEvent = where + "the position must be finite";
            return;
        }
        // Out of range either way is checked against "frames" once the header is known.
        long long frame = std::clamp<long long>(e[0].get<long long>(), -1, INT_MAX);
        // A frame of -5 is kept as -1 and later fails as below 0; one past INT_MAX is kept as
        // INT_MAX and fails as not below "frames".
        taken.push_back({static_cast<int>(frame), {*kind, at, e[4].get<int>()}});
    };
    using Event = nlohmann::json::parse_event_t;
    // Top-level keys arrive at depth 1 and are remembered; the members of "events" finish at depth
    // 2 while key still holds that name. Returning false drops the element from the tree, so
    // "events" stays behind as an empty list that the type check below can still find.
    auto onParsed = [&](int depth, Event event, nlohmann::json& parsed) {
        if (depth == 1 && event == Event::key) key = parsed.get<std::string>();
        bool element =
            event == Event::array_end || event == Event::object_end || event == Event::value;
        if (depth != 2 || key != "events" || !element) return true;
        take(parsed);
        return false;
    };
    // The last argument turns parse exceptions off: malformed text yields a discarded value
    // instead.
    nlohmann::json file = nlohmann::json::parse(text, onParsed, false);
    if (file.is_discarded() || !file.is_object()) return platform::Fail("not a JSON object");
    auto fail = [](std::string why) { return platform::Fail(std::move(why)); };
    // Reads a whole number from low to high, both included, and sets out only on success. The
    // range is checked before the cast, so the limits passed in must fit the type of out.
    auto integer = [&](const char* name, long long low, long long high, auto& out) {
        const auto found = file.find(name);
        if (found == file.end() || !found->is_number_integer()) return false;
        long long value = found->get<long long>();
        if (value < low || value > high) return false;
        out = static_cast<std::remove_reference_t<decltype(out)>>(value);
        return true;
    };
    int format = 0;
    if (!integer("format", 1, 1, format)) return fail("\"format\" must be 1");
    Replay replay;
    if (!integer("level", 1, AppConst::kLastLevelRow, replay.level))
        return fail("\"level\" must be a level from 1 to " +
                    std::to_string(AppConst::kLastLevelRow));
    // Not read through integer(), whose long long cannot hold the upper half of the seed's range.
    // The parser types whole numbers of 0 or more as unsigned, so -1 and 1.5 both fail.
    const auto seed = file.find("seed");
    if (seed == file.end() || !seed->is_number_unsigned())
        return fail("\"seed\" must be a whole number of 0 or more");
    replay.seed = seed->get<unsigned long long>();
    const auto dt = file.find("dt");
    if (dt == file.end() || !dt->is_number() || !(dt->get<double>() >= 0.0001) ||
        !(dt->get<double>() <= 1.0 / 3.0))
        return fail("\"dt\" must be seconds from 0.0001 to 0.3333");
    replay.dt = dt->get<double>();
    const auto revive = file.find("revive");
    if (revive == file.end() || !revive->is_boolean())
        return fail("\"revive\" must be true or false");
    replay.revive = revive->get<bool>();
    if (!integer("frames", 0, platform::kInputScriptMaxFrame, replay.frames))
        return fail("\"frames\" must be from 0 to 1000000");
    const auto screen = file.find("screen");
    if (screen == file.end() || !screen->is_array() || screen->size() != 2 ||
        !(*screen)[0].is_number() || !(*screen)[1].is_number())
        return fail("\"screen\" must be [width, height] in pixels");
    replay.screen = {(*screen)[0].get<float>(), (*screen)[1].get<float>()};
    // A size past the float range would scale every position to infinity.
    if (!Finite(replay.screen) || replay.screen.x <= 0 || replay.screen.y <= 0)
        return fail("\"screen\" must be [width, height] in pixels");
    const auto events = file.find("events");
    if (events == file.end() || !events->is_array()) return fail("\"events\" must be a list");
    // Starting at 0 makes a first frame of -1 fail. Equal frames pass, since several events can
    // share one.
    int last = 0;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        int frame = taken[i].frame;
        if (frame < last || frame >= replay.frames)
            return fail("event " + std::to_string(i + 1) +
                        ": frames must rise and stay below \"frames\"");
        last = frame;
    }
    // Reported after the frame check because the events in taken all precede the bad one, so the
    // earlier mistake in the file is named first.
    if (!badEvent.empty()) return fail(badEvent);
    replay.events = std::move(taken);
    return replay;
}

platform::Result<Replay> ReadReplayFile(const std::filesystem::path& file) {
    platform::FileRead read = platform::ReadWholeFile(file, kMostFileBytes);
    if (read.status != platform::FileRead::Status::Read)
        return platform::Fail(
            "cannot read " + file.string() +
            (read.status == platform::FileRead::Status::TooLarge ? ": larger than 64 MB" : ""));
    platform::Result<Replay> replay = ReadReplay(read.text);
    if (!replay.Ok()) return platform::Fail(file.string() + ": " + replay.Error());
    return replay;
}

platform::InputScript ScriptOf(const Replay& replay, glm::vec2 screen) {
    platform::InputScript script;
    script.frames.resize(static_cast<std::size_t>(replay.frames));
    float scale = screen.x / replay.screen.x;
    // Maps centre to centre with the width's scale on both axes. From 720x1280 to 360x800 the
    // scale is 0.5, and (720, 0) becomes (360, 0) - (360, 640) halved, plus (180, 400), which is
    // (360, 80).
    auto scaled = [&](glm::vec2 at) { return (at - replay.screen * 0.5f) * scale + screen * 0.5f; };
    // Where each finger went down, recorded and scaled: a drag turns the view by its length in
    // pixels, so a finger's moves keep their pixel distance from where it went down.
    struct Down {
        glm::vec2 recorded{0.0f}, played{0.0f};
        bool down = false;
    };
    std::array<Down, kMaxFinger + 1> fingers{};
    // Fingers outside 0 to 9 share this slot, so the table is not indexed past its ends.
    Down unknown;
    for (const RecordedEvent& e : replay.events) {
        platform::InputEvent event = e.event;
        bool known = event.finger >= 0 && event.finger <= kMaxFinger;
        Down& finger = known ? fingers[static_cast<std::size_t>(event.finger)] : unknown;
        if (event.kind == Kind::PointerDown) {
            finger = {event.position, scaled(event.position), true};
            event.position = finger.played;
        } else if (event.kind == Kind::PointerMove || event.kind == Kind::PointerUp) {
            // With the screens above, a finger down at (360, 640) plays at (180, 400). A move to
            // (460, 640) then plays at (280, 400), the full 100 pixels away, where scaling would
            // give 50. A move or up with no down before it is just scaled.
            event.position = finger.down ? finger.played + (event.position - finger.recorded)
                                         : scaled(event.position);
            finger.down = finger.down && event.kind == Kind::PointerMove;
        }
        script.frames[static_cast<std::size_t>(e.frame)].push_back(event);
    }
    return script;
}

void RecordingInput::Poll(std::vector<platform::InputEvent>& events) {
    // The caller's list may already hold events; only those the source adds from here on are
    // recorded.
    std::size_t before = events.size();
    m_source.Poll(events);
    if (!m_recording) return;
    for (std::size_t i = before; i < events.size(); ++i)
        m_events.push_back({m_frame, events[i]});
    // Advances on each recorded poll, even one without events, so frame numbers are right only if
    // the input is polled once a frame.
    ++m_frame;
}

}  // namespace autoplay
