/*
 * Pins down when destroyed objects really go away. Destroy only marks an object, which stays
 * usable until the flush at the end of the frame, so the tests look once before Frame() and once
 * after it; DestroyImmediate does the work within the call. Refs are how the tests see the
 * outcome: they turn null once the object is gone, while a plain reference may not be used after
 * that. Components write their hooks into the fixture's journal, which Take() reads and empties.
 */
#include "support/RuntimeFixture.h"

#include "platform/scene/Ref.h"

using namespace platform;
using namespace platform::testing;

namespace {

class Destruction : public RuntimeTest {};

// Destroys its target during Update and checks what it still sees in the same frame.
class Remover : public Component {
public:
    Ref<GameObject> target;
    bool sawTargetAfterDestroy = false;
    std::string nameAfterDestroy;

protected:
    void Update() override {
        // The ref reads null in frames after the target's removal, so later updates do nothing.
        if (!target) return;
        Destroy(*target);
        Destroy(*target);  // safe twice
        // Read after both Destroy calls but in the same Update, so it tells whether the ref still
        // finds a target that is already marked.
        sawTargetAfterDestroy = static_cast<bool>(target);
        nameAfterDestroy = target->Name();
    }
};

TEST_F(Destruction, ObjectAnswersUntilTheFrameEndsThenRefsReadNull) {
    GameObject& victim = Make("victim");
    Ref<GameObject> ref = victim;
    Ref<Transform> transformRef = victim.GetTransform();
    auto& remover = Make("remover").AddComponent<Remover>();
    remover.target = ref;
    Frame();
    EXPECT_TRUE(remover.sawTargetAfterDestroy);
    EXPECT_EQ(remover.nameAfterDestroy, "victim");
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // The transform goes together with its object, so a ref to it turns null in the same flush.
    EXPECT_FALSE(transformRef);
    // The one left is the remover's own object.
    EXPECT_EQ(scene().ObjectCount(), 1u);
}

TEST_F(Destruction, DestroyingAParentKeepsChildrenAttachedUntilTheFlush) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent);
    GameObject& grandchild = Make("g", &child);
    Ref<GameObject> childRef = child, grandRef = grandchild;
    Destroy(parent);
    // The links between parent and child are untouched by the marking; the flush then takes the
    // whole subtree, grandchild included.
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
    Frame();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_TRUE(scene().Roots().empty());
}

TEST_F(Destruction, DetachingTakesEffectAtOnceAndADetachedChildSurvivesItsOldParent) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent);
    Ref<GameObject> childRef = child;
    Destroy(parent);
    // What dies with the parent is settled at the flush, not when Destroy is called. A child
    // detached in between is no longer below it, and becomes a root.
    child.GetTransform().SetParent(nullptr);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_EQ(child.GetTransform().Parent(), nullptr);
    Frame();
    EXPECT_TRUE(childRef);
    ASSERT_EQ(scene().Roots().size(), 1u);
    EXPECT_EQ(scene().Roots()[0], &child.GetTransform());
}

TEST_F(Destruction, RootsDestroyedTogetherLeaveTheOthersInOrder) {
    std::vector<GameObject*> roots;
    for (const char* name : {"a", "b", "c", "d", "e"})
        roots.push_back(&Make(name));
    GameObject& child = Make("child", roots[2]);
    // Marked in a different order than they stand in, along with a child of a root that stays. Of
    // a, b, c, d, e the list must keep b, c, e in that order.
    Destroy(*roots[3]);
    Destroy(*roots[0]);
    Destroy(child);
    Frame();
    const std::vector<Transform*> expected{&roots[1]->GetTransform(), &roots[2]->GetTransform(),
                                           &roots[4]->GetTransform()};
    EXPECT_EQ(scene().Roots(), expected);
    EXPECT_EQ(roots[2]->GetTransform().ChildCount(), 0);
}

TEST_F(Destruction, ComponentDestroyLeavesTheObjectAndEndsItsCalls) {
    GameObject& object = Make("a");
    auto& recorder = object.AddComponent<Recorder>(&journal, "a");
    Ref<Recorder> ref = recorder;
    int calls = 0;
    recorder.InvokeRepeating("tick", 0.0f, 0.02f, [&] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 1);
    Destroy(recorder);
    // A second Destroy of a marked component changes nothing, and the ref stays valid until the
    // next flush.
    Destroy(recorder);
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_EQ(calls, 2);  // still fired in the frame it was destroyed in
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // Three more frames without a call show that the repeating timer ended with its component.
    Frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Destruction, DestroyAskedByADestroyHookRunsInTheSameFlush) {
    struct Chain : Component {
        Ref<GameObject> next;
        void OnDestroy() override {
            // Marks the next object while the flush is already running. A single Frame() must
            // remove both, so the flush has to pick up what is added during it.
            if (next) Destroy(*next);
        }
    };
    GameObject& first = Make("first");
    GameObject& second = Make("second");
    Ref<GameObject> secondRef = second;
    first.AddComponent<Chain>().next = second;
    Destroy(first);
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Destruction, DestroyImmediateRunsHooksAndDeletesAtOnce) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent);
    child.AddComponent<Recorder>(&journal, "c");
    auto& extra = parent.AddComponent<Recorder>(&journal, "p");
    Ref<GameObject> childRef = child;
    // Throws away the entries written while the objects were set up, so the next Take() holds the
    // destruction alone.
    Take();
    DestroyImmediate(extra);
    EXPECT_THAT(Take(), ::testing::ElementsAre("p.OnDisable", "p.OnDestroy"));
    EXPECT_EQ(parent.GetComponent<Recorder>(), nullptr);
    DestroyImmediate(parent);
    // The parent's own recorder was removed above, so only the child's hooks are left to run.
    EXPECT_THAT(Take(), ::testing::ElementsAre("c.OnDisable", "c.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene().ObjectCount(), 0u);
    // A frame after the immediate deletion must find nothing left over that points to the deleted
    // objects.
    Frame();
}

TEST_F(Destruction, RefToAReusedSlotStaysNull) {
    Ref<GameObject> old = Make("old");
    // Copied while the object lives, for comparing the slot and generation after it is gone.
    const ObjectId oldId = old.Id();
    Destroy(*old);
    Frame();
    // Freed slots are handed out again: make objects until one sits in the old one's slot.
    Object* reuser = nullptr;
    GameObject* fresh = nullptr;
    // A new object takes a slot for itself and one for its transform, and either may land in the
    // freed one, so both are looked at. Eight tries bound the search.
    for (int i = 0; i < 8 && !reuser; ++i) {
        fresh = &Make("fresh");
        for (Object* part :
             {static_cast<Object*>(fresh), static_cast<Object*>(&fresh->GetTransform())})
            if (part->Id().index == oldId.index) reuser = part;
    }
    ASSERT_NE(reuser, nullptr) << "the freed slot was not reused";
    // The slot index is the same, and the generation tells the two owners apart. That is why
    // looking up the old id finds nothing, though its slot is in use again.
    EXPECT_NE(reuser->Id().generation, oldId.generation);
    EXPECT_EQ(Object::Find(reuser->Id()), reuser);
    EXPECT_EQ(Object::Find(oldId), nullptr);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<GameObject>(*fresh));
    EXPECT_FALSE(Ref<GameObject>(*fresh) == old);
}

TEST_F(Destruction, RefCastChecksTheType) {
    GameObject& object = Make("a");
    Ref<Component> base = object.AddComponent<Recorder>(&journal, "a");
    EXPECT_TRUE(RefCast<Recorder>(base));
    struct Other : Component {};
    // A cast to a type the component does not have gives a null ref, even though the component
    // itself is alive.
    EXPECT_FALSE(RefCast<Other>(base));
}

}  // namespace
