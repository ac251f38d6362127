/*
 * Copies objects with Instantiate and checks what the copy holds: its references, its place in the
 * hierarchy, its flags and its components. The Link component carries the references, and its
 * VisitRefs hands them to a visitor so that those leading into the copied tree can be turned
 * towards the copy. References to objects outside the tree stay as they are. A component without a
 * copy constructor is logged and left out.
 */
#include "support/RuntimeFixture.h"

#include "platform/scene/Instantiate.h"

using namespace platform;
using namespace platform::testing;

namespace {

struct Link : Component {
    Ref<GameObject> object;
    Ref<Transform> transform;
    Ref<Link> peer;
    std::vector<Ref<GameObject>> list;
    int value = 0;
    // A reference added to this type has to be visited here as well, or it cannot be redirected.
    // The plain value needs no visit: it comes over with the copied fields.
    void VisitRefs(RefVisitor& visit) override {
        visit(object);
        visit(transform);
        visit(peer);
        visit(list);
    }
};

class Instantiating : public RuntimeTest {};

TEST_F(Instantiating, RefsIntoTheTemplatePointIntoTheCopyOthersStay) {
    GameObject& outside = Make("outside");
    GameObject& root = Make("root");
    GameObject& child = Make("child", &root);
    root.GetTransform().SetLocalPosition({1, 2, 3});
    auto& rootLink = root.AddComponent<Link>();
    auto& childLink = child.AddComponent<Link>();
    rootLink.object = child;
    rootLink.transform = child.GetTransform();
    // Root and child refer to each other, so whichever is copied first has a reference to one that
    // has no copy yet. Both copies must exist before the references can be settled.
    rootLink.peer = childLink;
    // One list with an inner object, an outer one and the root itself, to show that entries are
    // decided one by one.
    rootLink.list = {child, outside, root};
    rootLink.value = 7;
    childLink.object = outside;
    childLink.peer = rootLink;
    childLink.SetEnabled(false);

    GameObject& copy = Instantiate(root);
    GameObject& copiedChild = copy.GetTransform().GetChild(0).GetGameObject();
    auto* copiedRoot = copy.GetComponent<Link>();
    auto* copiedLink = copiedChild.GetComponent<Link>();
    // Stops here if either component is missing, since the lines below go through both pointers.
    ASSERT_TRUE(copiedRoot && copiedLink);
    EXPECT_EQ(copiedRoot->object.Get(), &copiedChild);
    EXPECT_EQ(copiedRoot->transform.Get(), &copiedChild.GetTransform());
    EXPECT_EQ(copiedRoot->peer.Get(), copiedLink);
    EXPECT_EQ(copiedRoot->list[0].Get(), &copiedChild);
    EXPECT_EQ(copiedRoot->list[1].Get(), &outside);
    EXPECT_EQ(copiedRoot->list[2].Get(), &copy);
    EXPECT_EQ(copiedRoot->value, 7);
    EXPECT_EQ(copiedLink->object.Get(), &outside);
    EXPECT_EQ(copiedLink->peer.Get(), copiedRoot);
    EXPECT_FALSE(copiedLink->Enabled());
    // The template is untouched.
    EXPECT_EQ(rootLink.object.Get(), &child);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(Instantiating, CopyGoesUnderTheParentWithLocalValuesAndKeepsInactiveFlags) {
    GameObject& parent = Make("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& root = Make("root");
    root.SetTag("wall");
    root.SetLayer(8);
    root.GetTransform().SetLocalPosition({1, 0, 0});
    // The last argument makes the child inactive. Its flag must be copied, while the root's copy
    // stays active.
    Make("off", &root, false);
    GameObject& copy = Instantiate(root, &parent.GetTransform());
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    // The local position is what is kept: 1 under a parent at 10 gives 11. Keeping the world
    // position would give 1.
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(11, 0, 0));
    EXPECT_EQ(copy.Tag(), "wall");
    EXPECT_EQ(copy.Layer(), 8);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FALSE(copy.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
}

// The unique_ptr takes away the implicit copy constructor, which is what makes this type
// impossible to copy.
struct NotCopyable : Component {
    std::unique_ptr<int> owned;
};

TEST_F(Instantiating, ComponentThatCannotBeCopiedIsReportedAndLeftOut) {
    LogCapture log;
    GameObject& root = Make("root");
    root.AddComponent<NotCopyable>();
    root.AddComponent<Link>();
    GameObject& copy = Instantiate(root);
    // Only the Link is left. The object's Transform is not counted among its components.
    EXPECT_EQ(copy.Components().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "a component of \"root\" cannot be copied; the copy goes without it"));
}

}  // namespace

namespace {

TEST_F(Instantiating, TypedCopyAnswersTheCopiedComponent) {
    GameObject& root = Make("root");
    auto& link = root.AddComponent<Link>();
    link.value = 3;
    GameObject& parent = Make("parent");
    // Given a component, Instantiate copies the object it sits on and returns the matching
    // component of the copy, so the parent is checked through that component's own transform.
    Link* copy = Instantiate(link, &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &link);
    EXPECT_EQ(copy->value, 3);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
}

}  // namespace
