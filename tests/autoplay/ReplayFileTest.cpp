// Replay files: written and read back, refused with the reason when malformed, played on another
// screen, and recorded from an input source frame by frame.
#include "autoplay/Replay.h"

#include <gtest/gtest.h>

namespace {

using autoplay::RecordedEvent;
using autoplay::Replay;
using Kind = platform::InputEvent::Kind;

// A valid replay for the tests to vary. Two events share frame 4, and the last sits on frame 39,
// the highest that 40 frames allow. The screen keeps its default of 720x1280.
Replay Sample() {
    Replay replay;
    replay.level = 4;
    replay.seed = 4002;
    replay.dt = 0.02;
    replay.revive = true;
    replay.frames = 40;
    replay.events = {{3, {Kind::PointerDown, {360.5f, 700.25f}, 0}},
                     {4, {Kind::PointerMove, {400.0f, 700.25f}, 0}},
                     {4, {Kind::PointerUp, {400.0f, 700.25f}, 0}},
                     {39, {Kind::Back, {0.0f, 0.0f}, 0}}};
    return replay;
}

// The sample's text with one header value swapped: Field("level", "0") turns "level":4 into
// "level":0. The search for the value's end starts after the two quotes and the colon, hence the
// 3, and stops at a comma or newline. The screen's value has a comma inside, so it ends after its
// bracket instead. The name must be one that WriteReplay writes.
std::string Field(const std::string& name, const std::string& value) {
    std::string text = autoplay::WriteReplay(Sample());
    std::size_t at = text.find("\"" + name + "\":");
    std::size_t end = text.find_first_of(",\n", at + name.size() + 3);
    if (name == "screen") end = text.find(']', at) + 1;
    return text.substr(0, at) + "\"" + name + "\":" + value + text.substr(end);
}

TEST(ReplayFile, ReadsBackWhatItWrote) {
    auto read = autoplay::ReadReplay(autoplay::WriteReplay(Sample()));
    ASSERT_TRUE(read.Ok()) << read.Error();
    const Replay* back = &read.Value();
    Replay sample = Sample();
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(back->seed, 4002u);
    // Compared exactly: a time step that changed in its last digit on the way through the text
    // could make a replay drift from its recording.
    EXPECT_EQ(back->dt, 0.02);
    EXPECT_TRUE(back->revive);
    EXPECT_EQ(back->frames, 40);
    EXPECT_EQ(back->screen, glm::vec2(720, 1280));
    EXPECT_EQ(back->events, sample.events);
}

// The members of a JSON object have no fixed order, so the events may be met before the frame
// count that bounds them.
TEST(ReplayFile, TheEventsMayComeBeforeTheHeader) {
    std::string text = R"({"events":[[1,"down",5,6,0],[2,"up",5,6,1]],"format":1,"level":2,)"
                       R"("seed":3,"dt":0.02,"revive":false,"frames":3,"screen":[720,1280]})";
    auto read = autoplay::ReadReplay(text);
    ASSERT_TRUE(read.Ok()) << read.Error();
    const Replay* replay = &read.Value();
    const std::vector<RecordedEvent> events = {{1, {Kind::PointerDown, {5.0f, 6.0f}, 0}},
                                               {2, {Kind::PointerUp, {5.0f, 6.0f}, 1}}};
    EXPECT_EQ(replay->events, events);
    EXPECT_EQ(replay->level, 2);
}

TEST(ReplayFile, RefusesAMalformedFileSayingWhatIsWrong) {
    struct Case {
        std::string text;
        const char* error;
    };
    // Shortening frames to 39 leaves the sample's fourth event, on frame 39, outside the run, so
    // the event is named and not the count. The width 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {Field("format", "2"), "\"format\" must be 1"},
        {Field("level", "0"), "\"level\" must be a level from 1 to 50"},
        {Field("level", "51"), "\"level\" must be a level from 1 to 50"},
        {Field("seed", "-1"), "\"seed\" must be a whole number of 0 or more"},
        {Field("dt", "0"), "\"dt\" must be seconds from 0.0001 to 0.3333"},
        {Field("revive", "1"), "\"revive\" must be true or false"},
        {Field("frames", "39"), "event 4: frames must rise and stay below \"frames\""},
        {Field("frames", "1000001"), "\"frames\" must be from 0 to 1000000"},
        {Field("screen", "[720]"), "\"screen\" must be [width, height] in pixels"},
        {Field("screen", "[0,1280]"), "\"screen\" must be [width, height] in pixels"},
        {Field("screen", "[720,1e39]"), "\"screen\" must be [width, height] in pixels"},
        {R"({"format":1,"level":1,"seed":1,"dt":0.02,"revive":false,"frames":9,"screen":[720,1280]})",
         "\"events\" must be a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto replay = autoplay::ReadReplay(c.text);
        EXPECT_FALSE(replay.Ok());
        EXPECT_EQ(replay.Error(), c.error);
    }
    // The text below has 9 frames, so events may use 0 to 8, and a frame of 9 is already too high.
    // Where two events are wrong, the first is the one reported. The number 1e400 fits no double,
    // which refuses the whole text with no event named, while 9999999999 exceeds a 32-bit int and
    // must still count as out of range.
    const std::pair<const char*, const char*> events[] = {
        {R"([5,"down",1,2])", "event 1: must be [frame, kind, x, y, finger 0 to 9]"},
        {R"([5,"down",1,2,10])", "event 1: must be [frame, kind, x, y, finger 0 to 9]"},
        {R"([5,"down","1",2,0])", "event 1: must be [frame, kind, x, y, finger 0 to 9]"},
        {R"([5,"tap",1,2,0])", "event 1: kind must be down, move, up, back or resize"},
        {R"([-1,"down",1,2,0])", "event 1: frames must rise and stay below \"frames\""},
        {R"([5,"down",1,2,0],[4,"up",1,2,0])",
         "event 2: frames must rise and stay below \"frames\""},
        {R"([5,"down",1e400,2,0])", "not a JSON object"},
        {R"(7)", "event 1: must be [frame, kind, x, y, finger 0 to 9]"},
        {R"([5,"down",1,2,0],{"frame":[6]})",
         "event 2: must be [frame, kind, x, y, finger 0 to 9]"},
        {R"([5,"down",1,2,0],[9,"up",1,2,0],[5,"tap",1,2,0])",
         "event 2: frames must rise and stay below \"frames\""},
        {R"([5,"down",1,2,0],[6,"tap",1,2,0],[1,"up",1,2,0])",
         "event 2: kind must be down, move, up, back or resize"},
        {R"([5,"down",1,2,0],[9999999999,"up",1,2,0])",
         "event 2: frames must rise and stay below \"frames\""},
    };
    for (const auto& [list, why] : events) {
        SCOPED_TRACE(list);
        std::string text = R"({"format":1,"level":1,"seed":1,"dt":0.02,"revive":false,)"
                           R"("frames":9,"screen":[720,1280],"events":[)" +
                           std::string(list) + "]}";
        auto replay = autoplay::ReadReplay(text);
        EXPECT_FALSE(replay.Ok());
        EXPECT_EQ(replay.Error(), why);
    }
}

// The script has one entry for each frame, idle ones included, so an event's index in it is its
// frame. The target is half the recorded size each way, which puts the press at 360.5, 700.25 on
// 180.25, 350.125.
TEST(ReplayFile, PlaysFrameByFrameOnAScreenOfAnotherSize) {
    platform::InputScript script = autoplay::ScriptOf(Sample(), {360, 640});
    ASSERT_EQ(script.frames.size(), 40u);
    EXPECT_TRUE(script.frames[0].empty());
    ASSERT_EQ(script.frames[3].size(), 1u);
    EXPECT_EQ(script.frames[3][0].position, glm::vec2(180.25f, 350.125f));
    ASSERT_EQ(script.frames[4].size(), 2u);
    // Events of one frame keep their order: the move must come before the release, or the drag
    // would end short of its last step.
    EXPECT_EQ(script.frames[4][0].kind, Kind::PointerMove);
    EXPECT_EQ(script.frames[4][1].kind, Kind::PointerUp);
    EXPECT_EQ(script.frames[39][0].kind, Kind::Back);
}

TEST(ReplayFile, DragsKeepTheirPixelLengthWhereTapsScale) {
    // A drag turns the view by its pixels; a tap aims by its place on the screen.
    Replay replay = Sample();
    replay.events = {{1, {Kind::PointerDown, {360.5f, 700.25f}, 0}},
                     {2, {Kind::PointerMove, {400.0f, 690.25f}, 0}},
                     {3, {Kind::PointerUp, {400.0f, 690.25f}, 0}},
                     {5, {Kind::PointerDown, {100.0f, 200.0f}, 1}},
                     {6, {Kind::PointerUp, {100.0f, 200.0f}, 1}},
                     {7, {Kind::PointerMove, {200.0f, 300.0f}, 1}}};
    platform::InputScript script = autoplay::ScriptOf(replay, {360, 640});
    EXPECT_EQ(script.frames[1][0].position, glm::vec2(180.25f, 350.125f));
    // The finger moved by 39.5, -10 in the recording, and the same pixels are added to the scaled
    // press: 180.25 + 39.5 = 219.75 and 350.125 - 10 = 340.125. Plain halving would give 200,
    // 345.125.
    EXPECT_EQ(script.frames[2][0].position, glm::vec2(219.75f, 340.125f));
    // The release follows the drag's rule as well, so it lands where the last move ended and adds
    // no jump.
    EXPECT_EQ(script.frames[3][0].position, glm::vec2(219.75f, 340.125f));
    // A new press scales by its place again, untouched by the drag that finger 0 made before.
    EXPECT_EQ(script.frames[5][0].position, glm::vec2(50.0f, 100.0f));
    EXPECT_EQ(script.frames[6][0].position, glm::vec2(50.0f, 100.0f));
    EXPECT_EQ(script.frames[7][0].position, glm::vec2(100.0f, 150.0f)) << "up: the drag is over";
    EXPECT_EQ(script.frames[5][0].finger, 1);
}

// Six polls in all, two before the start and four after, show which events are kept and how their
// frames are counted.
TEST(ReplayFile, RecordsEachEventWithItsFrameFromTheStart) {
    platform::ScriptedInput source;
    autoplay::RecordingInput recorder(source);
    std::vector<platform::InputEvent> events;
    // A tap takes two frames, down and then up, so the two polls before the start use it up.
    source.PushTap({1, 2});
    recorder.Poll(events);  // before the start: passed on, not kept
    recorder.Poll(events);
    // The next poll counts as frame 0: the idle frame takes it, the press falls on 1, the release
    // on 2, and the fourth poll finds nothing.
    recorder.Start();
    source.PushIdleFrames(1);
    source.PushTap({5, 6});
    for (int i = 0; i < 4; ++i)
        recorder.Poll(events);
    // Both taps reach the caller, two events each, as Poll adds to the list and does not clear it.
    // Only the second tap is in the recording.
    EXPECT_EQ(events.size(), 4u);
    std::vector<RecordedEvent> expected = {{1, {Kind::PointerDown, {5, 6}, 0}},
                                           {2, {Kind::PointerUp, {5, 6}, 0}}};
    EXPECT_EQ(recorder.Events(), expected);
}

}  // namespace
