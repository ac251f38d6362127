// Scripted input as --input reads it: refused with the line and the reason, or a script within
// the frame and event limits whose every position is finite.
#include "platform/run/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = platform::ParseInputScript(text, 1.0f / 60, {720.0f, 1280.0f});
    if (!parsed.Ok()) {
        if (!parsed.Error().starts_with("line ")) std::abort();
        return 0;
    }
    const platform::InputScript* script = &parsed.Value();
    if (script->frames.size() > platform::kInputScriptMaxFrame + 2) std::abort();
    std::size_t events = 0;
    for (const auto& frame : script->frames) {
        events += frame.size();
        for (const platform::InputEvent& event : frame)
            if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) std::abort();
    }
    if (events > platform::kInputScriptMaxEvents) std::abort();
    return 0;
}
