// The one reward dialog of a scene: a text that the opener fills.
#pragma once

#include "util/ViewBase.h"

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

class RewardDialogView : public Util::ViewBase<RewardDialogView> {
public:
    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_Content); }

    platform::Ref<platform::Text> m_Content;
};
