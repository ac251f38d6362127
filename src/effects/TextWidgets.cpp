/*
 * Builds an underlined, clickable text and sizes a bubble to its content. LinkButton finds its
 * text in Awake, and Start schedules Create, which passes the text and the click handler to
 * CreateLink. AdaptiveBubble instead measures its content on every frame. UnderlineCount and
 * BubbleSize hold the sizing rules and depend on nothing but their arguments.
 */
#include "effects/TextWidgets.h"

#include "platform/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <string>

void LinkButton::Awake() {
    linkText = GetGameObject().GetComponent<platform::Text>();
}

void LinkButton::Start() {
    Invoke("Create", kCreateDelay, [this] { Create(); });
}

// CreateLink does not look for an existing underline or button, so each call adds another pair.
void LinkButton::Create() {
    CreateLink(linkText.Get(), [] { onButtonClick(); });
}

int LinkButton::UnderlineCount(float textWidth, float underscoreWidth) {
    // Without a usable width there is nothing to divide by, and a single underscore is used.
    if (underscoreWidth <= 0.0f) return 1;
    float ratio = textWidth / underscoreWidth;
    float rounded = std::round(ratio);
    // std::round takes halves away from zero, so they are redone here through the half ratio. A
    // ratio of 10.5 gives 2 * round(5.25) = 10, and 11.5 gives 2 * round(5.75) = 12.
    if (std::abs(ratio - std::trunc(ratio)) == 0.5f) rounded = 2.0f * std::round(ratio / 2.0f);
    return std::max(1, int(rounded));
}

void LinkButton::CreateLink(platform::Text* text, std::function<void()> onClick) {
    if (!text) return;
    platform::GameObject& owner = text->GetGameObject();
    // A new text with the same look, not a copy of the whole object: a copy would carry this
    // component along and underline its own underline.
    platform::GameObject& line = owner.GetScene().CreateObject(
        {.name = "Underline", .layer = owner.Layer(), .parent = &owner.GetTransform()});
    const platform::UiRect* rect = owner.GetComponent<platform::UiRect>();
    line.AddComponent<platform::UiRect>().m_size = rect ? rect->m_size : glm::vec2(0.0f);
    auto& underline = line.AddComponent<platform::Text>();
    underline.m_fontSize = text->m_fontSize;
    underline.m_color = text->m_color;
    underline.m_alignment = text->m_alignment;
    underline.m_wrap = text->m_wrap;
    // The underline takes no pointer hits itself, as the button sits on the owner.
    underline.m_raycastTarget = false;
    // One underscore is measured first, then replaced by the full row. The font size has to be
    // copied before this, since the width depends on it.
    underline.m_text = "_";
    int count = UnderlineCount(text->PreferredWidth(), underline.PreferredWidth());
    underline.m_text = std::string(std::size_t(count), '_');
    owner.AddComponent<platform::Button>().m_onClick.AddListener(std::move(onClick));
}

void LinkButton::onButtonClick() {
    platform::Log::Info("onClick");
}

// A height of 180 still keeps the current size, while 181 gives 440 by 231. The current size is
// also what comes back when the content shrinks again, so a bubble that has grown stays at its
// last size.
glm::vec2 AdaptiveBubble::BubbleSize(glm::vec2 current, float contentHeight) {
    if (contentHeight > kTallest) return {kWidth, contentHeight + kMargin};
    return current;
}

void AdaptiveBubble::Update() {
    auto* rect = GetGameObject().GetComponent<platform::UiRect>();
    // Both the content and the object's own UiRect are needed; without either the frame is
    // skipped.
    if (!m_Content || !rect) return;
    rect->m_size = BubbleSize(rect->m_size, m_Content->PreferredHeight());
}

void RegisterTextWidgets(platform::ComponentRegistry& registry) {
    registry.Add<LinkButton>("LinkButton");
    registry.Add<AdaptiveBubble>("AdaptiveBubble",
                                 {platform::Field("m_Content", &AdaptiveBubble::m_Content)});
}
