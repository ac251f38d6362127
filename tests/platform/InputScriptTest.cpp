/*
 * Checks how a text of timed taps, drags and back presses becomes input events grouped by frame,
 * and which texts and files are refused. Parsing takes the text, the length of a frame and the
 * screen size; it turns seconds into frame numbers and canvas positions into screen positions. The
 * result is queued into a ScriptedInput, which is polled frame by frame. The refusal tests compare
 * whole messages, so a change of wording has to be made here too.
 */
#include "platform/run/InputScript.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using platform::InputEvent;
using Kind = InputEvent::Kind;

// At this size one canvas unit is one pixel and the canvas centre (0, 0) is the screen point (360,
// 640).
constexpr glm::vec2 kScreen{720, 1280};

// For scripts that should be accepted. A refusal is recorded as a failure and gives an empty
// script. EXPECT_ is used because an ASSERT_ cannot stand in a function that returns a value.
// Tests that expect a refusal call ParseInputScript themselves.
platform::InputScript Parse(const std::string& text, float dt = 0.01f, glm::vec2 screen = kScreen) {
    auto script = platform::ParseInputScript(text, dt, screen);
    EXPECT_TRUE(script.Ok()) << script.Error();
    return script.Ok() ? script.Value() : platform::InputScript{};
}

}  // namespace

TEST(InputScript, TapsAndBackLandOnTheirFramesAtCanvasPositions) {
    // The lines need not be in order of time: the tap for frame 5 comes before the commands for
    // frame 2.
    auto script = Parse(
        "# a comment\n"
        "\n"
        "at 0.05 tap 0 -200   # canvas centre is the screen centre\n"
        "frame 2 back\n"
        "frame 2 tap -360 640\n");
    // 0.05 s at 0.01 s a frame is frame 5. The tap lifts one frame later, so frame 6 is the last
    // and there are 7 in all.
    ASSERT_EQ(script.frames.size(), 7u);
    EXPECT_TRUE(script.frames[0].empty());
    // Two commands for the same frame share it, in the order of their lines: back first, then the
    // press.
    ASSERT_EQ(script.frames[2].size(), 2u);
    EXPECT_EQ(script.frames[2][0].kind, Kind::Back);
    EXPECT_EQ(script.frames[2][1].kind, Kind::PointerDown);
    // Canvas (-360, 640) is added to the centre: 360 - 360 = 0 and 640 + 640 = 1280. Both y axes
    // run the same way, so the -200 of the other tap lands at 440.
    EXPECT_EQ(script.frames[2][1].position, glm::vec2(0, 1280));
    EXPECT_EQ(script.frames[3][0].kind, Kind::PointerUp);
    EXPECT_EQ(script.frames[5][0].kind, Kind::PointerDown);
    EXPECT_EQ(script.frames[5][0].position, glm::vec2(360, 440));
    EXPECT_EQ(script.frames.back()[0].kind, Kind::PointerUp);

    // A screen twice as wide shows the canvas twice as big.
    auto wide = Parse("frame 0 tap 100 0", 0.01f, {1440, 2560});
    // The centre is now (720, 1280), and 100 canvas units cover 200 pixels.
    EXPECT_EQ(wide.frames[0][0].position, glm::vec2(720 + 200, 1280));
}

TEST(InputScript, ADragMovesAlongItsLineOneStepPerFrameThenLifts) {
    auto script = Parse("frame 1 drag 0 0 40 -20 0.04");
    // An empty frame 0, the press in frame 1, four moves in frames 2 to 5 (0.04 s at 0.01 s a
    // frame) and the lift in frame 6.
    ASSERT_EQ(script.frames.size(), 1u + 1 + 4 + 1);
    EXPECT_EQ(script.frames[1][0].kind, Kind::PointerDown);
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(script.frames[1 + k].size(), 1u);
        EXPECT_EQ(script.frames[1 + k][0].kind, Kind::PointerMove);
        // A quarter of the way from (0, 0) to (40, -20) is (10, -5), so step k lies k times that
        // from the centre. The last step lands exactly on the end point.
        EXPECT_EQ(script.frames[1 + k][0].position, glm::vec2(360 + 10 * k, 640 - 5 * k));
    }
    // The lift has a frame of its own after the last move and repeats its position, (400, 620).
    EXPECT_EQ(script.frames[6][0].kind, Kind::PointerUp);
    EXPECT_EQ(script.frames[6][0].position, glm::vec2(400, 620));
    // A drag shorter than a frame still moves once.
    EXPECT_EQ(Parse("frame 0 drag 0 0 1 0 0").frames.size(), 3u);
}

TEST(InputScript, BadLinesAreRefusedNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Empty lines count towards the line number, as the second row shows. A position is quoted as
    // its two words with a space between, so a missing second one gives "0 ". "nan" is refused
    // although number parsers commonly accept it. A command may start by frame 1000000, and a drag
    // must also end in time: one from frame 999999 that lasts 1 s needs 100 more frames.
    for (Case c : {
             Case{"tap 0 0", "line 1: a line starts with \"at SECONDS\" or \"frame N\""},
             Case{"\nat -1 tap 0 0", "line 2: \"at\" needs seconds of 0 or more, got \"-1\""},
             Case{"at x tap 0 0", "line 1: \"at\" needs seconds of 0 or more, got \"x\""},
             Case{"frame 1.5 tap 0 0",
                  "line 1: \"frame\" needs a frame number of 0 or more, got \"1.5\""},
             Case{"at 1", "line 1: a command (tap, drag, back) must follow the time"},
             Case{"at 1 poke 0 0", "line 1: unknown command \"poke\""},
             Case{"at 1 tap 0", "line 1: a position is two numbers, got \"0 \""},
             Case{"at 1 tap 0 nan", "line 1: a position is two numbers, got \"0 nan\""},
             Case{"at 1 tap 0 0 0", "line 1: unexpected \"0\""},
             Case{"at 1 back now", "line 1: unexpected \"now\""},
             Case{"at 1 drag 0 0 1 1 -1", "line 1: a duration is seconds of 0 or more, got \"-1\""},
             Case{"frame 1000001 back", "line 1: the frame is too late"},
             Case{"at 1e30 back", "line 1: the time is too late"},
             Case{"frame 999999 drag 0 0 1 1 1", "line 1: the drag ends too late"},
             // 35791394 s is 2^31 - 8 frames of 0.01 s: the frame count must not wrap around
             Case{"frame 1000000 drag 0 0 1 1 35791394", "line 1: the drag ends too late"},
             Case{"frame 0 drag 0 0 1 1 1e30", "line 1: the drag ends too late"},
         }) {
        SCOPED_TRACE(c.text);
        auto script = platform::ParseInputScript(c.text, 0.01f, kScreen);
        EXPECT_FALSE(script.Ok());
        EXPECT_EQ(script.Error(), c.error);
    }
    // The frame time is checked even when the text has no lines, and the message names no line.
    auto script = platform::ParseInputScript("", 0, kScreen);
    EXPECT_FALSE(script.Ok());
    // Frame 1000000 itself is allowed, and counting from frame 0 that makes 1000001 frames.
    EXPECT_EQ(script.Error(), "the frame time must be above 0");
    // The last frame allowed.
    EXPECT_EQ(Parse("frame 1000000 back").frames.size(), 1000001u);
}

TEST(InputScript, QueuedFramesPlayInOrderAfterWhatIsQueued) {
    platform::ScriptedInput input;
    input.PushIdleFrames(1);
    platform::QueueScript(Parse("frame 0 back\nframe 2 back"), input);
    std::vector<int> backs;
    // Each poll uses up one frame, so the loop ends once the queue has been played out.
    while (!input.Empty()) {
        std::vector<InputEvent> events;
        input.Poll(events);
        backs.push_back(static_cast<int>(events.size()));
    }
    // The first 0 is the idle frame queued beforehand. The script's frames 0, 1 and 2 follow with
    // one, no and one event.
    EXPECT_EQ(backs, (std::vector<int>{0, 1, 0, 1}));
}

TEST(InputScript, AScriptHoldsAtMostAMillionEvents) {
    // A drag of 999,998 steps: down, the moves and up make a million events.
    const std::string full = "frame 0 drag 0 0 1 1 999998\n";
    // With frames of 1 s, the duration in seconds is also the number of moves.
    auto script = platform::ParseInputScript(full, 1.0f, kScreen);
    ASSERT_TRUE(script.Ok()) << script.Error();
    std::size_t events = 0;
    for (const auto& frame : script.Value().frames)
        events += frame.size();
    EXPECT_EQ(events, 1'000'000u);
    // Frame 5 lies within the drag, so these lines are not too late; what refuses them is the
    // number of events. The script before them is exactly full, so one more event is already too
    // many.
    for (const char* more : {"frame 5 back", "frame 5 tap 0 0"}) {
        auto over = platform::ParseInputScript(full + more, 1.0f, kScreen);
        EXPECT_FALSE(over.Ok()) << more;
        EXPECT_EQ(over.Error(), "line 2: the script holds more than 1000000 events") << more;
    }
    // Forty short lines asking for a million moves each.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "frame 0 drag 0 0 1 1 16666\n";
    // 16666 s at 60 frames a second is about 999,960 moves, so the first line just fits and the
    // second goes over. The limit is on the total of the script, not on a single line.
    auto manyDrags = platform::ParseInputScript(many, 1.0f / 60, kScreen);
    EXPECT_FALSE(manyDrags.Ok());
    EXPECT_EQ(manyDrags.Error(), "line 2: the script holds more than 1000000 events");
}

TEST(InputScript, AScriptFileMustBeARegularFileOfAtMost16MB) {
    testing_support::TempFolder folder;
    folder.Write("good.txt", "frame 2 back\n");
    folder.Write("bad.txt", "frame 2 poke\n");
    // "frame 2 back" with its line break is 13 bytes, so this file is exactly 16 MB and the next
    // one a single byte more. The filler is a comment and adds no commands, which is why it parses
    // like the short file.
    folder.Write("edge.txt", "frame 2 back\n" + std::string((16 << 20) - 13, '#'));
    folder.Write("big.txt", "frame 2 back\n" + std::string((16 << 20) - 12, '#'));
    std::string fifo = (folder.Path() / "fifo").string();
    // Opening a fifo for reading normally waits for a writer, and none comes here. The reader has
    // to refuse it without waiting, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const char* name : {"good.txt", "edge.txt"}) {
        auto script = platform::ReadInputScriptFile(folder.Path() / name, 0.01f, kScreen);
        ASSERT_TRUE(script.Ok()) << name << ": " << script.Error();
        EXPECT_EQ(script.Value().frames.size(), 3u);
    }
    // A file that was read but does not parse is named together with the line. One that cannot be
    // read gets "cannot read" and, except for the missing file, a reason. /dev/zero has no end, so
    // it must be refused by its kind and not by reading up to the limit.
    const std::pair<std::filesystem::path, std::string> refused[] = {
        {folder.Path() / "bad.txt",
         (folder.Path() / "bad.txt").string() + ": line 1: unknown command \"poke\""},
        {folder.Path() / "big.txt",
         "cannot read " + (folder.Path() / "big.txt").string() + ": larger than 16 MB"},
        {fifo, "cannot read " + fifo + ": it is not a regular file"},
        {"/dev/zero", "cannot read /dev/zero: it is not a regular file"},
        {folder.Path(), "cannot read " + folder.Path().string() + ": it is a folder"},
        {folder.Path() / "none.txt", "cannot read " + (folder.Path() / "none.txt").string()},
    };
    for (const auto& [file, why] : refused) {
        auto script = platform::ReadInputScriptFile(file, 0.01f, kScreen);
        EXPECT_FALSE(script.Ok()) << file;
        EXPECT_EQ(script.Error(), why);
    }
}
