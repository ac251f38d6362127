// A rotating tips line: every 3 s, from the first frame on, it shows "tips" while it has any tip
// to show. Nothing in the game gives it tips yet.
#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

class ShowTips : public platform::Component {
public:
    static constexpr float kPeriod = 3.0f;

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_showText); }

    platform::Ref<platform::Text> m_showText;
    std::vector<std::string> m_showInfos;

protected:
    // Once: starts with no tips and starts the 3 s refresh.
    void Start() override;
};
