// The shop's swipe pager: a swipe turns one page in 0.3 s, a short one snaps back, the ends hold,
// a swipe during a page move is ignored, and the dots and the page listener follow.
#include "ScreensFixture.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/ScrollViewListener.h"

#include <gmock/gmock.h>

namespace {

// The dot of the current page is green and the others are white.
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Builds a pager by hand: a view with the listener, the content it moves and one dot image for
// each page. Page p rests with the content at x = 1398 - 466 * p, which gives 1398 for page 0, 932
// for page 1 and 0 for page 3; the expected positions below all come from this.
class Pager : public ScreensTest {
protected:
    Pager() {
        platform::GameObject& view = Make("View");
        content = &Make("Content", &view).GetTransform();
        pager = &view.AddComponent<ScrollViewListener>();
        pager->content = content;
        for (int i = 0; i < ScrollViewListener::kPages; ++i)
            pager->m_diandain.push_back(&Make("Dot", &view).AddComponent<platform::Image>());
        // The listener is static and this lambda holds the fixture's address, so the destructor
        // has to clear it; otherwise a page turned in a later test would write into a destroyed
        // fixture.
        ScrollViewListener::OnPageChange = [this](int page) { pages.push_back(page); };
        Frame();
    }
    ~Pager() override { ScrollViewListener::OnPageChange = nullptr; }

    // A drag from x to x + dx, its first step moving the way the whole drag goes.
    void Swipe(float dx, float x = 360) {
        platform::PointerEventData event;
        event.position = {x, 640};
        // The first step gives only the direction. The length of the drag comes from the distance
        // between the begin and end positions.
        event.delta = {dx > 0 ? 1.0f : -1.0f, 0};
        pager->OnBeginDrag(event);
        event.position.x = x + dx;
        pager->OnEndDrag(event);
    }
    float X() const { return content->LocalPosition().x; }
    std::vector<glm::vec4> Dots() const {
        std::vector<glm::vec4> colours;
        for (auto& dot : pager->m_diandain)
            colours.push_back(dot->m_color);
        return colours;
    }
    void SwipeLeftTimes(int times) {
        for (int i = 0; i < times; ++i) {
            Swipe(-100);
            // 0.32 s is 16 frames of 0.02 s, one more than the move needs, so the pager accepts
            // the next swipe.
            Seconds(0.32f);
        }
    }

    platform::Transform* content = nullptr;
    ScrollViewListener* pager = nullptr;
    std::vector<int> pages;
};

TEST_F(Pager, ATemplateSetsTheDragThresholdAndTheLastPage) {
    auto prefab = platform::Prefab::Read(
        "Prefab/Pager",
        R"({"name": "View", "components": [{"type": "ScrollViewListener", "DragMinValue": 12,
                                            "MaxIndex": 3}]})",
        platform::ComponentRegistry::Global());
    ASSERT_TRUE(prefab.Ok()) << prefab.Error();
    // The template's values must differ from the defaults, or a field that was never read would
    // pass unnoticed.
    auto* read = prefab.Value()->Root().GetComponent<ScrollViewListener>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DragMinValue, 12.0f);
    EXPECT_EQ(read->MaxIndex, 3);
    EXPECT_EQ(pager->DragMinValue, 5.0f) << "five without one";
}

TEST_F(Pager, StartsOnPageZeroWithItsDotMarked) {
    EXPECT_EQ(pager->CurIndex, 0);
    EXPECT_FLOAT_EQ(X(), 1398);
    std::vector<glm::vec4> expected(ScrollViewListener::kPages, kWhite);
    expected[0] = kGreen;
    EXPECT_EQ(Dots(), expected);
    EXPECT_THAT(pages, testing::IsEmpty()) << "no page was turned";
}

TEST_F(Pager, ASwipeLeftTurnsOnePageInThreeTenthsThenReportsItAndMarksItsDot) {
    Swipe(-100);
    // The index changes as soon as the finger lifts. The content, the listener and canMove follow
    // only when the move ends.
    EXPECT_EQ(pager->CurIndex, 1);
    EXPECT_FALSE(pager->canMove);
    // 14 frames, one short of the 0.3 s move: no report yet, and the content is still right of
    // 932. Two more frames pass the end.
    Seconds(0.28f);
    EXPECT_THAT(pages, testing::IsEmpty());
    EXPECT_GT(X(), 932);
    Seconds(0.04f);
    EXPECT_FLOAT_EQ(X(), 932);
    EXPECT_THAT(pages, testing::ElementsAre(1));
    EXPECT_TRUE(pager->canMove);
    std::vector<glm::vec4> expected(ScrollViewListener::kPages, kWhite);
    expected[1] = kGreen;
    EXPECT_EQ(Dots(), expected);
    Swipe(+100);
    Seconds(0.32f);
    EXPECT_FLOAT_EQ(X(), 1398);
    EXPECT_THAT(pages, testing::ElementsAre(1, 0));
}

TEST_F(Pager, ADragOfFiveOrLessSnapsBackInTwoTenthsAndTurnsNoPage) {
    SwipeLeftTimes(1);
    pages.clear();
    // The threshold itself does not count as a swipe: a distance of exactly 5 snaps back either
    // way, while the 5.5 below turns the page.
    for (float dx : {-5.0f, 5.0f}) {
        content->SetLocalPosition({900, 0, 0});  // where the finger left the content
        Swipe(dx);
        // Ten frames, the whole snap-back, which is shorter than a page move.
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(X(), 932) << dx;
        EXPECT_EQ(pager->CurIndex, 1);
    }
    EXPECT_THAT(pages, testing::IsEmpty());
    Swipe(-5.5f);
    EXPECT_EQ(pager->CurIndex, 2) << "just past the threshold turns";
    Seconds(0.32f);

    // A long drag whose first step went straight up says no way to turn.
    platform::PointerEventData event;
    event.position = {360, 640};
    event.delta = {0, 1};
    pager->OnBeginDrag(event);
    event.position.x = 260;
    pager->OnEndDrag(event);
    Seconds(0.32f);
    EXPECT_EQ(pager->CurIndex, 2);
    EXPECT_FLOAT_EQ(X(), 466);
}

TEST_F(Pager, TheEndsHold) {
    Swipe(+100);
    Seconds(0.32f);
    EXPECT_EQ(pager->CurIndex, 0);
    EXPECT_FLOAT_EQ(X(), 1398);
    // One swipe more than there are pages, so the last ones push against the end.
    SwipeLeftTimes(ScrollViewListener::kPages + 1);
    EXPECT_EQ(pager->CurIndex, 6);
    EXPECT_FLOAT_EQ(X(), -1398);
}

TEST_F(Pager, TheLastPageALeftSwipeReachesIsSetByTheOwner) {
    // The value is a page count, not an index: with 4 the last page is 3, and the fifth swipe
    // changes nothing.
    pager->SetMaxIndex(4);
    SwipeLeftTimes(5);
    EXPECT_EQ(pager->CurIndex, 3);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Pager, ASecondSwipeDuringAPageMoveIsIgnored) {
    Swipe(-100);
    Seconds(0.1f);
    Swipe(-100);
    // 0.4 s in all, enough for the first move to finish. Had the second swipe been taken, the
    // index would be 2.
    Seconds(0.3f);
    EXPECT_EQ(pager->CurIndex, 1);
    EXPECT_FLOAT_EQ(X(), 932);
    EXPECT_THAT(pages, testing::ElementsAre(1));
}

TEST_F(Pager, SetCurIndexJumpsToTheClampedPageAndReportsAtOnce) {
    pager->SetCurIndex(9);
    // Checked before any frame runs: unlike a swipe, a jump reports before the content has moved,
    // and it reports the clamped page 6, not the 9 asked for.
    EXPECT_THAT(pages, testing::ElementsAre(6));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(X(), -1398);
    pager->SetCurIndex(3);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(Dots()[3], kGreen);
}

}  // namespace
