/*
 * Checks the event bus, which keeps a list of handlers under each string key and calls them with
 * the data passed to a trigger. The tests attach methods of small listener objects and a free
 * function, trigger a key, and read the order and number of calls from what the handlers wrote
 * down. They also cover detaching by equality, keys not registered yet, and changes made while a
 * trigger is running. The last test ties the public event types to their keys.
 */
#include "services/EventsMgr.h"

#include "platform/Log.h"
#include "services/PUBLIC_EVENT_TYPE.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::LogCapture;
using platform::LogLevel;
using testing::ElementsAre;

// Listeners write to one shared log, so the order of calls across objects can be read from it. The
// cast throws unless the data holds a std::string, which is why the tests wrap their text and do
// not pass a bare literal.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void onEvent(const std::any& data) {
        log->push_back(name + ":" + std::any_cast<std::string>(data));
    }
};

// A free function has no object to carry a log, so its calls go to a global that the fixture
// empties before each test.
std::vector<std::string> g_freeCalls;
void FreeHandler(const std::any& data) {
    g_freeCalls.push_back(std::any_cast<std::string>(data));
}

class EventsMgrTest : public testing::Test {
protected:
    EventsMgrTest() { g_freeCalls.clear(); }

    EventsMgr bus;
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
};

TEST_F(EventsMgrTest, TriggerCallsHandlersInAttachmentOrderAndTwiceWhenAttachedTwice) {
    bus.AttachEvent("k", EventHandler(&a, &Listener::onEvent));
    bus.AttachEvent("k", EventHandler(&b, &Listener::onEvent));
    bus.AttachEvent("k", EventHandler(&a, &Listener::onEvent));
    bus.AttachEvent("other", EventHandler(&b, &Listener::onEvent));
    bus.AttachEvent("k", EventHandler(FreeHandler));
    bus.AttachEvent("k", EventHandler(EventHandler::Function{}));  // an empty function: skipped
    bus.AddDelegate("k");  // registered already: keeps its handlers
    bus.TriggerEvent("k", std::string("x"));
    EXPECT_THAT(log, ElementsAre("a:x", "b:x", "a:x"));
    EXPECT_THAT(g_freeCalls, ElementsAre("x"));
}

// Handlers are equal when object and method match, so a freshly built one can detach an earlier
// one. Of a's two entries one is left, and b, with the same method, is untouched.
TEST_F(EventsMgrTest, DetachRemovesOneEqualHandlerOnly) {
    bus.AttachEvent("k", EventHandler(&a, &Listener::onEvent));
    bus.AttachEvent("k", EventHandler(&a, &Listener::onEvent));
    bus.AttachEvent("k", EventHandler(&b, &Listener::onEvent));
    bus.AttachEvent("k", EventHandler(FreeHandler));
    // Same method on another object, and another function, are other handlers.
    bus.DetachEvent("k", EventHandler(&a, &Listener::onEvent));
    bus.DetachEvent("k", EventHandler(FreeHandler));
    bus.TriggerEvent("k", std::string("x"));
    EXPECT_THAT(log, ElementsAre("a:x", "b:x"));
    EXPECT_TRUE(g_freeCalls.empty());
}

TEST_F(EventsMgrTest, TriggeringAnUnknownKeyRegistersItWithoutCallingAnything) {
    LogCapture capture;
    bus.TriggerEvent("nobody", std::string("x"));
    bus.DetachEvent("nobody", EventHandler(&a, &Listener::onEvent));  // registered now: no warning
    bus.AddDelegate("added");
    bus.DetachEvent("added", EventHandler(&a, &Listener::onEvent));
    bus.TriggerEvent("added", std::string("x"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsMgrTest, DetachingFromAnUnregisteredKeyWarnsAndChangesNothing) {
    bus.AttachEvent("k", EventHandler(&a, &Listener::onEvent));
    LogCapture capture;
    bus.DetachEvent("missing", EventHandler(&a, &Listener::onEvent));
    bus.DetachEvent("k", EventHandler(&b, &Listener::onEvent));  // never attached: silent
    EXPECT_THAT(capture.Texts(LogLevel::Warning), ElementsAre("没有这个定义的事件:missing"));
    bus.TriggerEvent("k", std::string("x"));
    EXPECT_THAT(log, ElementsAre("a:x"));
}

// The first handler removes itself while the bus is going through the list. The one behind it must
// still get "1", neither skipped nor called twice, and the removal shows in the second trigger.
TEST_F(EventsMgrTest, ChangesMadeDuringATriggerApplyFromTheNextOne) {
    struct SelfRemover {
        EventsMgr* bus;
        int calls = 0;
        void onEvent(const std::any&) {
            ++calls;
            bus->DetachEvent("k", EventHandler(this, &SelfRemover::onEvent));
        }
    } remover{&bus};
    bus.AttachEvent("k", EventHandler(&remover, &SelfRemover::onEvent));
    bus.AttachEvent("k", EventHandler(&a, &Listener::onEvent));
    bus.TriggerEvent("k", std::string("1"));
    bus.TriggerEvent("k", std::string("2"));
    EXPECT_EQ(remover.calls, 1);
    EXPECT_THAT(log, ElementsAre("a:1", "a:2"));
}

TEST(PublicEventTypeTest, KeysAreTheValueNames) {
    const std::pair<PUBLIC_EVENT_TYPE, const char*> cases[] = {
        {PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK, "COMMON_BUTTON_CLICK"},
        {PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK, "COMMON_CLOSEBUTTON_CLICK"},
        {PUBLIC_EVENT_TYPE::COMMON_LIST_MOVE, "COMMON_LIST_MOVE"},
        {PUBLIC_EVENT_TYPE::COMMON_MENU_CHANGE, "COMMON_MENU_CHANGE"},
        {PUBLIC_EVENT_TYPE::COMMON_DIALOG_OPEN, "COMMON_DIALOG_OPEN"},
        {PUBLIC_EVENT_TYPE::COMMON_DIALOG_CLOSE, "COMMON_DIALOG_CLOSE"},
    };
    for (auto [type, key] : cases)
        EXPECT_EQ(EventKey(type), key) << int(type);
}

}  // namespace
