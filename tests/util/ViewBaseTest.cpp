/*
 * Tests the one-instance rule of ViewBase and SingletonComponent on components in a running scene,
 * and OpenView's creation from a template. A component is recorded by its Awake, which a test
 * either calls directly to see the exception or leaves to the engine, which logs it instead.
 */
#include "platform/Log.h"
#include "support/RuntimeFixture.h"
#include "util/Hooks.h"
#include "util/SingletonComponent.h"
#include "util/ViewBase.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct HelpView : Util::ViewBase<HelpView> {
    using ViewBase::Awake;
};
struct Solo : Util::SingletonComponent<Solo> {
    using SingletonComponent::Awake;
};

class SingleInstance : public platform::testing::RuntimeTest {
protected:
    // The source installed by a test captures that test's locals by reference, so it is removed
    // before the base destructor resets the runtime.
    ~SingleInstance() override { Util::Hooks::Installed().viewTemplateSource = {}; }
};

TEST_F(SingleInstance, SecondViewThrowsAfterLoggingTheFirst) {
    // Asking for a view makes none, unlike Instance() of a Util::Singleton.
    EXPECT_EQ(HelpView::Instance(), nullptr);
    EXPECT_FALSE(HelpView::Exists());
    auto& first = Make("Help").AddComponent<HelpView>();
    EXPECT_EQ(HelpView::Instance(), &first);
    first.Awake();  // the recorded one again: accepted

    LogCapture log;
    // Made inactive so that the engine holds back Awake and the test can call it itself.
    auto& second = Make("Other", nullptr, false).AddComponent<HelpView>();
    EXPECT_THROW(second.Awake(), Util::InvalidOperationException);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Help"));
    // Throws a second time because the failed Awake did not record this component.
    try {
        second.Awake();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't have two instances of a view");
    }
    EXPECT_EQ(HelpView::Instance(), &first);

    // Through the engine the throw is reported and the first instance stays.
    second.GetGameObject().SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Awake on \"Other\" failed: Can't have two instances of a view"));
    EXPECT_EQ(HelpView::Instance(), &first);
}

TEST_F(SingleInstance, DestroyedInstanceIsForgottenAndSingletonComponentDoesNotLog) {
    auto& first = Make("A").AddComponent<Solo>();
    Destroy(first.GetGameObject());
    EXPECT_TRUE(Solo::Exists());  // until the end of the frame
    // Destroy only takes effect as the frame is played, which frees the place for B.
    Frame();
    EXPECT_FALSE(Solo::Exists());
    auto& next = Make("B").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &next);

    LogCapture log;
    auto& extra = Make("C", nullptr, false).AddComponent<Solo>();
    EXPECT_THROW(extra.Awake(), Util::InvalidOperationException);
    EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
}

TEST_F(SingleInstance, OpenViewCreatesFromTheTemplateOnce) {
    Scene library("Templates");
    GameObject& source = library.CreateObject({.name = "Prefab/HelpView"});
    int asked = 0;
    Util::Hooks::Installed().viewTemplateSource = [&](std::string_view path) -> const GameObject* {
        ++asked;
        return path == "Prefab/HelpView" ? &source : nullptr;
    };
    HelpView::OpenView("Prefab/HelpView");
    ASSERT_TRUE(HelpView::Exists());
    ASSERT_NE(HelpView::prefGo(), nullptr);
    EXPECT_EQ(HelpView::Instance()->GetGameObject().Name(), "Prefab/HelpView");
    HelpView::OpenView("Prefab/HelpView");
    // The second OpenView found the view in place and never asked the source, so the count stays
    // at 1.
    EXPECT_EQ(asked, 1);

    LogCapture log;
    // The source answers null for this path, which ends in a warning and no instance, not an
    // exception.
    Solo::OpenView("Prefab/Missing");
    EXPECT_FALSE(Solo::Exists());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "view template \"Prefab/Missing\" not found"));
}

}  // namespace
