// The JNI bridge alone, on a Java object with methods of every argument kind, and the answers'
// native method called from Java.
#include "JniFixture.h"

#include "platform/Log.h"

#include <climits>
#include <string>
#include <vector>

using platform::LogLevel;

namespace {

class JniBridgeTest : public JniTest {
protected:
    // The probe's latest call as text: the method name, then its arguments separated by spaces.
    std::string Last() { return jvm::CallText(probe.get(), "last", "()Ljava/lang/String;"); }

    jvm::Global probe = jvm::New("com/crittertower/testing/Probe");
};

TEST_F(JniBridgeTest, ArgumentsOfEveryKindReachTheMethod) {
    struct Row {
        const char* method;
        PluginArgs args;
        const char* received;
    };
    // Texts, truth values and 32-bit numbers, with their edges. An empty text must arrive as empty
    // and not be dropped, which is why "endMission  false" has two spaces.
    const std::vector<Row> rows{
        {"endMission", {std::string("12"), true, std::string("")}, "endMission 12 true "},
        {"endMission", {std::string(""), false, std::string("失败")}, "endMission  false 失败"},
        {"count", {std::int32_t{-1}}, "count -1"},
        {"count", {std::int32_t{INT32_MAX}}, "count 2147483647"},
    };
    auto bridge = BridgeTo(probe.get());
    platform::LogCapture log;
    for (const Row& row : rows) {
        bridge->Call(row.method, row.args, {});
        EXPECT_EQ(Last(), row.received);
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(JniBridgeTest, AMethodThatThrowsIsLoggedAndItsExceptionCleared) {
    auto bridge = BridgeTo(probe.get());
    platform::LogCapture log;
    bridge->Call("fail", {std::string("on purpose")}, {});
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"plug-in method fail threw"});
    // An exception still pending would spoil the next JNI call, so this one shows that the bridge
    // cleared it.
    bridge->Call("count", {std::int32_t{3}}, {});
    EXPECT_EQ(Last(), "count 3");
}

// The JVM refuses a local frame of more than 65536 references (MaxJNILocalCapacity).
TEST_F(JniBridgeTest, ACallWithMoreArgumentsThanTheJvmHasRoomForIsRefusedAndLogged) {
    auto bridge = BridgeTo(probe.get());
    // Leaves a known last call, so that the refused one would be noticed if it got through.
    bridge->Call("count", {std::int32_t{5}}, {});
    platform::LogCapture log;
    // The argument count equals the limit itself, so it is the room the bridge asks for beyond one
    // reference an argument that exceeds it.
    bridge->Call("count", PluginArgs(65536, std::int32_t{7}), {});
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"plug-in call count: out of local references"});
    EXPECT_EQ(Last(), "count 5");
    bridge->Call("count", {std::int32_t{6}}, {});
    EXPECT_EQ(Last(), "count 6") << "the next call finds the JVM as before";
}

// The test JVM's heap is 64 MiB: an 80 MiB text cannot become a Java string.
TEST_F(JniBridgeTest, AnArgumentTheJvmCannotHoldIsRefusedAndLogged) {
    auto bridge = BridgeTo(probe.get());
    bridge->Call("count", {std::int32_t{5}}, {});
    platform::LogCapture log;
    // 80u << 20 is 83886080 bytes. The method fail throws when it runs, so the message about
    // building the arguments, not "threw", shows that the call was never made.
    bridge->Call("fail", {std::string(80u << 20, 'x')}, {});
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"plug-in call fail: could not build the arguments"});
    EXPECT_EQ(Last(), "count 5");
    bridge->Call("count", {std::int32_t{6}}, {});
    EXPECT_EQ(Last(), "count 6");
}

TEST_F(JniBridgeTest, WithoutAnActivityNothingIsCalledAndTheOffDeviceAnswerIsNot) {
    // The JVM is there but the activity is null, so the bridge has to stop before it looks up a
    // method.
    JniPluginBridge bridge([] { return JniPluginBridge::Target{&jvm::Env(), nullptr}; });
    platform::LogCapture log;
    bool ranOffDevice = false;
    // The last argument is the answer for a run off the device. A missing activity on the device
    // is an error and must not be answered as if the request had succeeded.
    bridge.Call("showRwAd", {std::string("3")}, [&] { ranOffDevice = true; });
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"plug-in call showRwAd: no Android activity"});
    EXPECT_FALSE(ranOffDevice);
}

TEST_F(JniBridgeTest, AnswersFromJavaAreQueuedForTheHelper) {
    constexpr const char* kActivity = "com/crittertower/game/GameActivity";
    constexpr const char* kAnswer = "(Ljava/lang/String;)V";
    int ready = 0;
    // Set directly, so that no request has to be made before the answer.
    AndroidControl::Instance().AdReadyCallback = [&] { ++ready; };
    // Plays the Java side's answer; a null message is passed on as a Java null.
    auto answer = [&](const char* message) {
        jstring text = message ? jvm::Text(message) : nullptr;
        jvm::CallStatic(kActivity, "nativeAnswer", kAnswer, text);
        if (text) jvm::Env().DeleteLocalRef(text);
    };

    platform::LogCapture log;
    answer("AdReadyCallback");
    EXPECT_EQ(ready, 0) << "runs in a frame, not in the call";
    loop.Tick(0.02f);
    EXPECT_EQ(ready, 1);

    // Neither message may run a callback: one is null, and the control character keeps the other
    // from matching AdReadyCallback. The log shows that character as a question mark.
    answer(nullptr);
    answer("AdReady\u0001Callback");
    loop.Tick(0.02f);
    EXPECT_EQ(ready, 1);
    // The comparison is exact: one line for each bad message, in the order they were sent.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "plug-in answer without a message ignored",
                  "AndroidHelper: unknown plug-in message \"AdReady?Callback\" ignored"}));
}

}  // namespace
