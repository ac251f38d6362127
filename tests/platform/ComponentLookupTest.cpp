#include "support/RuntimeFixture.h"

#include "platform/scene/Instantiate.h"

#include <memory>

using namespace platform;
using namespace platform::testing;

namespace {

// Not a component: found on components that also derive from it, at an offset of its own.
struct Marker {
    virtual ~Marker() = default;
    int mark = 0;
};
struct Plain : Component {
    int plain = 1;
};
struct Marked : Plain, Marker {
    int marked = 2;
};
struct MarkerFirst : Marker, Component {
    int first = 3;
};
struct Unrelated : Component {};

class LookingUpComponents : public RuntimeTest {};

// Every answer the same as a cast's, asked twice: the second time comes from what the first
// learnt about the type.
TEST_F(LookingUpComponents, FindEachTypeAndItsBasesAsACastWould) {
    GameObject& object = Make("object");
    auto& plain = object.AddComponent<Plain>();
    auto& marked = object.AddComponent<Marked>();
    auto& first = object.AddComponent<MarkerFirst>();
    marked.mark = 20;
    first.mark = 30;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object.GetComponent<Plain>(), &plain);
        EXPECT_EQ(object.GetComponent<Marked>(), &marked);
        EXPECT_EQ(object.GetComponent<MarkerFirst>(), &first);
        EXPECT_EQ(object.GetComponent<Unrelated>(), nullptr);
        EXPECT_EQ(object.GetComponent<Component>(), &plain);
        EXPECT_EQ(object.GetComponents<Plain>(), (std::vector<Plain*>{&plain, &marked}));

        std::vector<Marker*> markers = object.GetComponents<Marker>();
        ASSERT_EQ(markers.size(), 2u);
        EXPECT_EQ(markers[0], static_cast<Marker*>(&marked));
        EXPECT_EQ(markers[1], static_cast<Marker*>(&first));
        EXPECT_EQ(markers[0]->mark, 20);
        EXPECT_EQ(markers[1]->mark, 30);

        const Component* constFirst = &first;
        EXPECT_EQ(ComponentAs<Marker>(constFirst), static_cast<const Marker*>(&first));
        EXPECT_EQ(ComponentAs<Plain>(constFirst), nullptr);
    }
}

TEST_F(LookingUpComponents, CopiesAreFoundAsTheirType) {
    GameObject& original = Make("original");
    original.AddComponent<Marked>().mark = 5;
    GameObject& copy = Instantiate(original);
    Marked* found = copy.GetComponent<Marked>();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, original.GetComponent<Marked>());
    EXPECT_EQ(copy.GetComponent<Marker>(), static_cast<Marker*>(found));
    EXPECT_EQ(copy.GetComponent<Marker>()->mark, 5);
}

// A base copied out of a derived component is only the base, though the copy started from the
// derived one's type.
TEST_F(LookingUpComponents, ABaseCopiedFromADerivedOneIsOnlyTheBase) {
    GameObject& object = Make("object");
    const Marked& marked = object.AddComponent<Marked>();
    object.GetComponent<Marked>();
    GameObject& other = Make("other");
    Component& sliced = other.AddComponent(std::make_unique<Plain>(marked));
    EXPECT_EQ(other.GetComponent<Plain>(), &sliced);
    EXPECT_EQ(other.GetComponent<Marked>(), nullptr);
    EXPECT_EQ(other.GetComponent<Marker>(), nullptr);
}

}  // namespace
