/*
 * Fills in a score text and sets off its animation. showView turns a number into a signed string
 * and passes it to showWord, which does the work for both.
 */
#include "effects/ScoreTxtView.h"

#include "effects/TextEffAnimation.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Text.h"

#include <string>

void ScoreTxtView::Register(platform::ComponentRegistry& registry) {
    registry.Add<ScoreTxtView>(
        "ScoreTxtView", {platform::Field("m_txt", &ScoreTxtView::m_txt),
                         platform::Field("m_TextEffAnimation", &ScoreTxtView::m_TextEffAnimation)});
}

void ScoreTxtView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_txt);
    visit(m_TextEffAnimation);
}

void ScoreTxtView::showView(int val) {
    // A val of 5 shows as "+5".
    showWord("+" + std::to_string(val));
}

void ScoreTxtView::showWord(std::string_view word) {
    // The word is set before the effect starts. Either reference may be unset without stopping the
    // other's step.
    if (m_txt) m_txt->m_text = std::string(word);
    if (m_TextEffAnimation) m_TextEffAnimation->startMove();
}
