/*
 * Drives an animal's motion through its animator. Waiting and being hit both go through Play,
 * which picks a motion name by kind and entry and restores the speed, while stopping changes only
 * the speed. Without an animator, all of these do nothing.
 */
#include "playfield/TrapAnimalView.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

#include <iterator>

void TrapAnimalView::Register(platform::ComponentRegistry& registry) {
    registry.Add<TrapAnimalView>("TrapAnimalView",
                                 {
                                     platform::Field("m_aniName_1", &TrapAnimalView::m_aniName_1),
                                     platform::Field("m_aniName_2", &TrapAnimalView::m_aniName_2),
                                     platform::Field("m_aniName_3", &TrapAnimalView::m_aniName_3),
                                     platform::Field("m_aniName_4", &TrapAnimalView::m_aniName_4),
                                     platform::Field("m_aniName_5", &TrapAnimalView::m_aniName_5),
                                     platform::Field("m_aniName_6", &TrapAnimalView::m_aniName_6),
                                     platform::Field("m_ind", &TrapAnimalView::m_ind),
                                     platform::Field("m_Animator", &TrapAnimalView::m_Animator),
                                 });
}

void TrapAnimalView::VisitRefs(platform::RefVisitor& visit) {
    visit(m_Animator);
}

void TrapAnimalView::doWait() {
    Play(0);
}

void TrapAnimalView::doStop() {
    // The chosen motion stays as it was; the next Play sets the speed back to 1.
    if (m_Animator) m_Animator->m_speed = 0.0f;
}

void TrapAnimalView::doHit() {
    Play(1);
}

void TrapAnimalView::Play(std::size_t entry) {
    if (!m_Animator) return;
    // The order must match m_ind: kind 2 with entry 1 reads the second name of m_aniName_3.
    const std::vector<std::string>* names[] = {&m_aniName_1, &m_aniName_2, &m_aniName_3,
                                               &m_aniName_4, &m_aniName_5, &m_aniName_6};
    // The motion is chosen by renaming the animator's object. A kind or entry out of range leaves
    // the name alone, yet the speed is still set below.
    if (m_ind >= 0 && m_ind < std::ssize(names) && entry < names[m_ind]->size())
        m_Animator->GetGameObject().SetName((*names[m_ind])[entry]);
    m_Animator->m_speed = 1.0f;
}
