// Finding objects by name in the running scene: the first in tree order, active or not, and all
// of them below one object.
#include "ScreensFixture.h"

#include "platform/scene/GameObject.h"
#include "screens/SceneSearch.h"

#include <gmock/gmock.h>

namespace {

using platform::GameObject;
using SceneSearch = ScreensTest;

TEST_F(SceneSearch, TheFirstInTreeOrderActiveOrNotAndEveryOneBelowARoot) {
    GameObject& first = Make("First");
    GameObject& branch = Make("Branch", &first);
    GameObject& deep = Make("Target", &branch, false);
    GameObject& beside = Make("Target", &first);
    GameObject& other = Make("Other", &branch);
    GameObject& root = Make("Target");
    GameObject& below = Make("Target", &root);

    EXPECT_EQ(FindInScene("Target"), &deep) << "depth first, the switched-off one too";
    EXPECT_EQ(FindInScene("First"), &first);
    EXPECT_EQ(FindInScene("Other"), &other);
    EXPECT_EQ(FindInScene("Nothing"), nullptr);
    EXPECT_THAT(FindDescendants(first, "Target"), testing::ElementsAre(&deep, &beside));
    EXPECT_THAT(FindDescendants(root, "Target"), testing::ElementsAre(&below))
        << "the root itself left out";
    EXPECT_THAT(FindDescendants(branch, "First"), testing::IsEmpty());
}

}  // namespace
