// Replay files as --replay reads them: refused with a reason, or a replay whose events rise
// within its frames, that writes back to an equal replay and plays on another screen.
#include "autoplay/Replay.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = autoplay::ReadReplay(text);
    if (!read.Ok()) {
        if (read.Error().empty()) std::abort();
        return 0;
    }
    const autoplay::Replay* replay = &read.Value();
    int last = 0;
    for (const autoplay::RecordedEvent& e : replay->events) {
        if (e.frame < last || e.frame >= replay->frames) std::abort();
        last = e.frame;
    }
    auto reread = autoplay::ReadReplay(autoplay::WriteReplay(*replay));
    const autoplay::Replay* again = reread.Ok() ? &reread.Value() : nullptr;
    if (!again || again->events != replay->events || again->frames != replay->frames ||
        again->level != replay->level || again->seed != replay->seed)
        std::abort();
    platform::InputScript script = autoplay::ScriptOf(*replay, {360.0f, 640.0f});
    if (script.frames.size() != static_cast<std::size_t>(replay->frames)) std::abort();
    return 0;
}
