// Widgets that follow their text: an underlined link and a chat bubble that grows with its text.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

#include <functional>

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

// One second after it starts, underlines its text with a row of "_" as wide as the text and
// makes the text a button that writes "onClick".
class LinkButton : public platform::Component {
public:
    static constexpr float kCreateDelay = 1.0f;

    platform::Ref<platform::Text> linkText;  // the text on the same object

    void Create();
    // Adds the underline (a child named "Underline") and the button calling `onClick`.
    static void CreateLink(platform::Text* text, std::function<void()> onClick);
    static void onButtonClick();
    // How many underscores span a text: the width ratio, rounded to the nearest with halves to
    // even, at least 1.
    static int UnderlineCount(float textWidth, float underscoreWidth);

    void VisitRefs(platform::RefVisitor& visit) override { visit(linkText); }

protected:
    void Awake() override;
    void Start() override;
};

// Every frame: once its content is more than 180 high, the bubble is 440 wide and 50 higher than
// the content; until then it keeps its size.
class AdaptiveBubble : public platform::Component {
public:
    static constexpr float kTallest = 180.0f;
    static constexpr float kWidth = 440.0f;
    static constexpr float kMargin = 50.0f;

    platform::Ref<platform::Text> m_Content;

    static glm::vec2 BubbleSize(glm::vec2 current, float contentHeight);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_Content); }

protected:
    void Update() override;
};

void RegisterTextWidgets(platform::ComponentRegistry& registry);
