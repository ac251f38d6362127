// The popup kit: popups from templates under the scene's popup layer, their wired buttons, the
// pop-in and close animations, the loading indicator and the short-lived tips.
#include "ScreensFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PopDialogControl.h"
#include "screens/TipsDialogView.h"
#include "screens/TrdPageClose.h"

#include <gmock/gmock.h>

namespace {

using platform::GameObject;

// Tests popups under a "SecPage" layer that starts switched off, so a test can see whether opening
// a popup switches it on. The popup control is a singleton, and the destructor gives it up so that
// popups of one test do not carry over into the next.
class Popups : public ScreensTest {
protected:
    PopDialogControl& Pop() { return PopDialogControl::Instance(); }
    GameObject& Layer() { return *scene().Find("SecPage"); }
    // The path is relative to the popup's root. A missing child or button is dereferenced as null,
    // so the template has to keep names such as "Body/close".
    static platform::Button& ButtonIn(GameObject& popup, const std::string& path) {
        return *popup.GetTransform().Find(path)->GetGameObject().GetComponent<platform::Button>();
    }
    static std::string TipOf(GameObject& popup) {
        return popup.GetTransform()
            .Find("Body/tip")
            ->GetGameObject()
            .GetComponent<platform::Text>()
            ->m_text;
    }
    // Lists direct children in sibling order and marks those switched off themselves. A child that
    // is inactive only because of its parent gets no mark.
    std::vector<std::string> Children(GameObject& parent) {
        std::vector<std::string> names;
        for (auto* child : parent.GetTransform().Children())
            names.push_back(child->GetGameObject().Name() +
                            (child->GetGameObject().ActiveSelf() ? "" : "(off)"));
        return names;
    }
    void SetUp() override { Make("SecPage", nullptr, false); }
    ~Popups() override { PopDialogControl::Depose(); }
};

TEST_F(Popups, NoPopupWithoutThePopupLayerOrWithAnEmptyPath) {
    // Without the layer, every way of opening a popup must return null, not just the basic one.
    platform::Destroy(Layer());
    Frame();
    auto noop = [] {};
    EXPECT_EQ(Pop().popSecPageDialog(PopDialogControl::kDialogueBox), nullptr);
    EXPECT_EQ(Pop().popSecPageDialog(PopDialogControl::kDialogueBox, noop), nullptr);
    EXPECT_EQ(Pop().popSecPageDialog(PopDialogControl::kDialogueBox, "x", noop, noop), nullptr);
    EXPECT_EQ(Pop().popDialogueBox(), nullptr);
    EXPECT_EQ(Pop().popTipsDialog("x", noop, noop), nullptr);
    // With the layer back, only the path can be the reason for the null results. The empty child
    // list then shows that a failed open leaves nothing half built behind.
    Make("SecPage");
    EXPECT_EQ(Pop().popSecPageDialog(""), nullptr);
    EXPECT_EQ(Pop().popSecPageDialog("Prefab/Public/NoSuchBox"), nullptr);
    EXPECT_THAT(Children(*scene().Find("SecPage")), testing::IsEmpty());
}

TEST_F(Popups, APopupActivatesTheLayerAndGoesOnTopOfTheEarlierOnes) {
    GameObject* first = Pop().popDialogueBox();
    GameObject* second = Pop().popSecPageDialog(PopDialogControl::kDialogueBox);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Layer().ActiveSelf());
    // The later sibling is the one on top, so the second popup must be child 1.
    EXPECT_EQ(&Layer().GetTransform().GetChild(1).GetGameObject(), second);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(second->ActiveInHierarchy());
}

TEST_F(Popups, ClosingOneOfTwoPopupsLeavesTheOtherAndTheRootGoesAfterFourTenths) {
    // A Ref turns false once its object is destroyed, so it can be tested after the close, where a
    // plain pointer would dangle.
    platform::Ref<GameObject> first = Pop().popDialogueBox();
    platform::Ref<GameObject> second = Pop().popDialogueBox();
    Frame();  // the close buttons wire themselves before their first frame
    ButtonIn(*first, "Body/close").m_onClick.Invoke();
    // 19 frames after the click the root is still there, and after 21 it is gone, which brackets
    // the 0.4 s close.
    Seconds(0.38f);
    EXPECT_TRUE(first);
    Seconds(0.04f);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    ButtonIn(*second, "Body/close").m_onClick.Invoke();
    Seconds(0.42f);
    EXPECT_FALSE(second);
}

TEST_F(Popups, CloseShrinksTheBodyFadesItsImagesDropsItsTextsAndThenClearsTheMask) {
    GameObject& popup = *Pop().popDialogueBox();
    Seconds(0.3f);  // opened
    auto& body = popup.GetTransform().Find("Body")->GetGameObject();
    auto& mask = *popup.GetComponent<platform::Image>();
    EXPECT_NEAR(mask.m_color.a, 0.7f, 1e-4);
    ButtonIn(popup, "Body/close").m_onClick.Invoke();
    // By 0.18 s the body has finished its part: half size, zero depth, images clear and Text
    // components removed, not merely faded.
    Seconds(0.18f);
    EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().z, 0.0f);
    EXPECT_FLOAT_EQ(body.GetComponent<platform::Image>()->m_color.a, 0.0f);
    EXPECT_TRUE(body.GetComponentsInChildren<platform::Text>(true).empty());
    EXPECT_GT(mask.m_color.a, 0.5f);  // the mask clears only after the body
    // The mask's fade takes 0.23 s and the root goes at 0.4 s, so the fade starts at about 0.17 s.
    // At 0.28 s it is partway, and at 0.38 s nearly clear.
    Seconds(0.1f);
    EXPECT_GT(mask.m_color.a, 0.1f) << "over 0.23 s";
    EXPECT_LT(mask.m_color.a, 0.6f);
    Seconds(0.1f);
    EXPECT_LT(mask.m_color.a, 0.1f);
}

TEST_F(Popups, PopInGrowsPastFullSizeThenSettlesWhileTheMaskDarkens) {
    GameObject& popup = *Pop().popDialogueBox();
    platform::Transform& body = *popup.GetTransform().Find("Body");
    auto& mask = *popup.GetComponent<platform::Image>();
    // Both start at zero before any frame has run, so the popup never flashes up at full size.
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(mask.m_color.a, 0.0f);
    float largest = 0;
    // The scale is sampled on each frame because the overshoot to 1.1 is gone by the end. 16
    // frames make 0.32 s, long enough to settle at 1.
    for (int frame = 0; frame < 16; ++frame) {
        Frame();
        largest = std::max(largest, body.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 1.0f);
    EXPECT_NEAR(mask.m_color.a, 0.7f, 1e-4);
}

TEST_F(Popups, TipAndButtonsAreWiredOnlyWhenTheSecondCallbackIsGiven) {
    int ok = 0, other = 0;
    // Without the second callback neither the tip nor the first button is wired, although a text
    // and a first callback were given.
    GameObject& unwired = *Pop().popSecPageDialog(
        PopDialogControl::kDialogueBox, "Sure?", [&] { ++ok; }, nullptr);
    ButtonIn(unwired, "Body/button").m_onClick.Invoke();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(TipOf(unwired), "");

    GameObject& wired = *Pop().popSecPageDialog(
        PopDialogControl::kDialogueBox, "Sure?", [&] { ++ok; }, [&] { ++other; });
    EXPECT_EQ(TipOf(wired), "Sure?");
    ButtonIn(wired, "Body/button").m_onClick.Invoke();
    ButtonIn(wired, "Body/close").m_onClick.Invoke();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(other, 1);

    // The overload with a single callback does wire its button, so ok goes from 1 to 2.
    GameObject& single = *Pop().popSecPageDialog(PopDialogControl::kDialogueBox, [&] { ++ok; });
    ButtonIn(single, "Body/button").m_onClick.Invoke();
    EXPECT_EQ(ok, 2);
}

TEST_F(Popups, TipsDialogShowsItsTextAndWiresSureAndCloseOnlyWithSure) {
    int sure = 0, closed = 0;
    GameObject& tips = *Pop().popTipsDialog(
        "网络不稳定，请检查网络！", [&] { ++sure; }, [&] { ++closed; });
    // The text is there without a frame having run, and the Chinese message must come through
    // unchanged.
    EXPECT_EQ(tips.GetComponent<TipsDialogView>()->m_Content->m_text, "网络不稳定，请检查网络！");
    EXPECT_FALSE(Layer().ActiveSelf()) << "the tips popup leaves the layer as it was";
    ButtonIn(tips, "Body/sure").m_onClick.Invoke();
    ButtonIn(tips, "Body/close").m_onClick.Invoke();
    // With no sure callback the close button stays unwired too, even though a close callback is
    // given, so closed stays at 1.
    GameObject& bare = *Pop().popTipsDialog("x", nullptr, [&] { ++closed; });
    ButtonIn(bare, "Body/close").m_onClick.Invoke();
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(Popups, TheTipsDialogsMaskDarkensFromClearToSevenTenthsBlackOverAQuarterSecond) {
    // The tips popup does not switch the layer on itself, and under an inactive layer its mask
    // would not animate.
    Layer().SetActive(true);  // as when another popup is up
    GameObject& tips = *Pop().popTipsDialog(
        "x", [] {}, [] {});
    // A reference to the image's own colour, so each check in the loop reads the current value.
    const glm::vec4& mask = tips.GetComponent<platform::Image>()->m_color;
    EXPECT_EQ(mask, glm::vec4(0.0f)) << "clear black";
    for (int frame = 0; frame < 14; ++frame) {  // 0.28 s
        Frame();
        EXPECT_EQ(glm::vec3(mask), glm::vec3(0.0f)) << "black throughout, frame " << frame;
        // Frame 6 is the seventh, 0.14 s in. An even fade would stand near 0.7 * 0.14 / 0.25 =
        // 0.39, and the bounds leave room for easing.
        if (frame == 6) {
            EXPECT_GT(mask.a, 0.1f) << "darkening";
            EXPECT_LT(mask.a, 0.6f);
        }
    }
    EXPECT_FLOAT_EQ(mask.a, 0.7f);
}

TEST_F(Popups, LoadingIndicatorOpensAndClosesUnderItsCanvasOnly) {
    Pop().OpenLoading();  // no canvas: nothing
    // Created switched off, so the next check proves that opening the indicator turns the canvas
    // on.
    GameObject& canvas = Make("SecPageCanvas", nullptr, false);
    Pop().OpenLoading();
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_THAT(Children(canvas), testing::ElementsAre("loading"));
    Pop().CloseLoading();
    Frame();
    EXPECT_THAT(Children(canvas), testing::IsEmpty());
    Pop().CloseLoading();  // nothing left to close
}

TEST(PopDialogControlText, NumberTextIsTheThirdDashField) {
    struct Case {
        const char* data;
        const char* third;
    };
    // Fields are counted from the start: "a-b-c-d" gives "c", not the last one. "a--" has a third
    // field that is empty and "a-b" has none, and both give an empty text.
    for (Case c : {Case{"item-3-25", "25"}, Case{"a-b-c-d", "c"}, Case{"a--", ""}, Case{"a-b", ""},
                   Case{"", ""}}) {
        EXPECT_EQ(PopDialogControl::getNumText(c.data), c.third) << c.data;
    }
}

// Needs no popup layer, since tips are created under whatever transform the caller passes.
class Tips : public ScreensTest {};

TEST_F(Tips, ATipShowsForOneAndAHalfSecondsThenFadesAwayAndRemovesItself) {
    struct Case {
        TipsDialogView* (*show)(const std::string&, platform::Transform&);
        glm::vec3 at;
        glm::vec3 endScale;
        float endY;
    };
    for (Case c : {Case{&TipsDialogView::showTips, {200, -400, 0}, glm::vec3(0.5f), -400},
                   Case{&TipsDialogView::showTips1Ef, {0, -400, 0}, glm::vec3(1.0f), 20}}) {
        GameObject& holder = Make("Holder");
        platform::Ref<TipsDialogView> tip = c.show("Perfect!", holder.GetTransform());
        ASSERT_TRUE(tip);
        platform::Transform& at = tip->GetTransform();
        EXPECT_EQ(at.LocalPosition(), c.at);
        EXPECT_EQ(tip->m_Content->m_text, "Perfect!");
        // The tip stays opaque for 75 frames and then fades for 0.8 s, so it ends at 2.3 s. The
        // checks at 2.28 s and 2.32 s lie on either side of that.
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(tip->m_Content->m_color.a, 1.0f);
        Seconds(0.78f);
        ASSERT_TRUE(tip);
        Seconds(0.04f);
        EXPECT_FALSE(tip);
        // Each variant gets a holder of its own, removed before the next one starts.
        platform::Destroy(holder);
        Frame();
    }
}

TEST_F(Tips, TheEndOfTheFadeLeavesScaleOrHeightWhereTheVariantSays) {
    GameObject& holder = Make("Holder");
    TipsDialogView* shrinking = TipsDialogView::showTips("a", holder.GetTransform());
    TipsDialogView* drifting = TipsDialogView::showTips1Ef("b", holder.GetTransform());
    // Just before the tips remove themselves at 2.3 s. Their end values are almost reached, hence
    // the tolerances, and the plain pointers are still valid.
    Seconds(2.28f);
    EXPECT_NEAR(shrinking->GetTransform().LocalScale().x, 0.5f, 0.01f);
    EXPECT_NEAR(shrinking->GetTransform().LocalPosition().y, -400, 0.01f);
    EXPECT_NEAR(drifting->GetTransform().LocalPosition().y, 20, 2.0f);
    EXPECT_FLOAT_EQ(drifting->GetTransform().LocalScale().x, 1.0f);
    EXPECT_LT(drifting->m_Content->m_color.a, 0.05f);
}

TEST_F(Tips, PageCloseFadesTextsInsteadOfDroppingThem) {
    GameObject& root = Make("Root");
    root.AddComponent<platform::Image>();
    GameObject& page = Make("Page", &root);
    page.AddComponent<platform::Image>();
    GameObject& label = Make("Label", &page);
    auto& words = label.AddComponent<platform::Text>();
    GameObject& close = Make("Close", &page);
    close.AddComponent<platform::Button>();
    // The page is set before the first frame, in which the close button wires itself.
    close.AddComponent<TrdPageClose>().TrdPage = &page;
    Frame();
    close.GetComponent<platform::Button>()->m_onClick.Invoke();
    Seconds(0.18f);
    EXPECT_FLOAT_EQ(words.m_color.a, 0.0f);
    // The same component is still on the label. The popup's close would have removed it.
    EXPECT_EQ(label.GetComponent<platform::Text>(), &words);
    // The object that goes is the page's parent, not only the page, 0.42 s after the click.
    platform::Ref<GameObject> gone = root;
    Seconds(0.24f);
    EXPECT_FALSE(gone);
}

}  // namespace
