// The one paged help popup: dots mark the page shown; back removes the whole popup.
#pragma once

#include "util/ViewBase.h"

#include <vector>

namespace platform {
class ComponentRegistry;
class Image;
}  // namespace platform

class HelpView : public Util::ViewBase<HelpView> {
public:
    static constexpr const char* kDotOn = "Texture/UI/Help/point_2";
    static constexpr const char* kDotOff = "Texture/UI/Help/point_1";

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_Point); }

    // Marks the dot of page index; an index outside the dots marks none.
    void onChangePage(int index);
    // Removes the panel's parent, the whole popup.
    void ClickBack();

    std::vector<platform::Ref<platform::Image>> m_Point;  // the page dots
};
