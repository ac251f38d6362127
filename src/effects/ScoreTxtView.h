// A floating score pop-up ("+1"): its text, and the effect that carries it off.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

class TextEffAnimation;

class ScoreTxtView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Shows "+" and val, then plays the pop-up effect, which removes the object 1.1 s later.
    void showView(int val);
    // Shows a word instead, with the same effect.
    void showWord(std::string_view word);

    void VisitRefs(platform::RefVisitor& visit) override;

    platform::Ref<platform::Text> m_txt;
    platform::Ref<TextEffAnimation> m_TextEffAnimation;
};
