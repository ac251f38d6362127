// Files set a component's Refs through the registry's field table; a copy points them into itself
// through Component::VisitRefs. Every field a file can point at another object must therefore be
// one that VisitRefs visits, or copies of templates would keep pointing into the template.
#include "critter-tower/GameComponents.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace platform;

// A bindable method, for event fields.
struct RefProbe : Component {
    void Poke() {}
};

class Collect : public RefVisitor {
public:
    std::vector<ObjectId> ids;

protected:
    void Visit(ObjectId& id) override { ids.push_back(id); }
};

// Everything in the template but its root: what a field of the root's component may point at.
std::vector<ObjectId> TargetIds(const GameObject& root) {
    std::vector<ObjectId> ids;
    for (const Transform* child : root.GetTransform().Children()) {
        const GameObject& object = child->GetGameObject();
        ids.push_back(object.Id());
        ids.push_back(object.GetTransform().Id());
        for (const auto& component : object.Components())
            ids.push_back(component->Id());
    }
    return ids;
}

TEST(RefFieldsTest, EveryFieldAFileCanPointAtAnObjectIsVisitedForCopies) {
    ComponentRegistry registry;
    RegisterGameComponents(registry);
    registry.Add<RefProbe>("RefProbe");
    UiMethods::Add<RefProbe>("RefProbe", "Poke", &RefProbe::Poke);

    // The root carries the component under test; beside a plain child, one child per type holds
    // a component of it, so a reference to any type can resolve.
    nlohmann::json children = nlohmann::json::array({{{"name", "Plain"}}});
    std::vector<nlohmann::json> forms = {{{"ref", "Root/Plain"}}};
    for (const std::string& name : registry.Names()) {
        children.push_back({{"name", name}, {"components", {{{"type", name}}}}});
        forms.push_back({{"ref", "Root/" + name}, {"component", name}});
    }
    const std::size_t single = forms.size();
    for (std::size_t i = 0; i < single; ++i)
        forms.push_back(nlohmann::json::array({forms[i]}));
    forms.push_back(nlohmann::json::array(
        {{{"ref", "Root/RefProbe"}, {"component", "RefProbe"}, {"method", "Poke"}}}));

    std::set<std::string> pointing;
    for (const std::string& name : registry.Names()) {
        for (const FieldBinding& field : registry.Find(name)->fields) {
            for (const nlohmann::json& form : forms) {
                nlohmann::json root = {{"name", "Root"},
                                       {"components", {{{"type", name}, {field.name, form}}}},
                                       {"children", children}};
                auto prefab = Prefab::Read("Prefab/RefFields", root.dump(), registry);
                if (!prefab.Ok()) continue;  // the field takes no such value
                pointing.insert(name + "." + field.name);
                const GameObject& made = prefab.Value()->Root();
                Collect visited;
                made.Components().front()->VisitRefs(visited);
                const std::vector<ObjectId> targets = TargetIds(made);
                bool found = false;
                for (ObjectId id : visited.ids)
                    found = found || std::find(targets.begin(), targets.end(), id) != targets.end();
                EXPECT_TRUE(found) << name << "." << field.name << " takes " << form.dump()
                                   << " from a file, but VisitRefs does not visit it";
                break;
            }
        }
    }
    // Each form of reference reached a field: an object, a component, an event's bound call.
    for (const char* known :
         {"ScrollContent.content", "Toggle.group", "Button.onClick", "EventTrigger.onDrag",
          "LoadView.mSlider", "HelpView.m_Point", "ShowTips.m_showText"})
        EXPECT_TRUE(pointing.contains(known)) << known;
}

}  // namespace
