// The animal trapped in a cell; its kind is the cell's colour. Animals of the loaded ball's
// colour move, all others stand frozen.
#pragma once

#include "platform/scene/Component.h"
#include "playfield/AnimalAnimator.h"

#include <string>
#include <vector>

namespace platform {
class ComponentRegistry;
}

class TrapAnimalView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Plays the kind's "Idle" motion at speed 1.
    void doWait();
    // Freezes the animal in its current pose.
    void doStop();
    // Plays the kind's "Hit" motion at speed 1.
    void doHit();

    void VisitRefs(platform::RefVisitor& visit) override;

    std::vector<std::string> m_aniName_1{"Idle", "Hit"};
    std::vector<std::string> m_aniName_2{"Idle", "Hit"};
    std::vector<std::string> m_aniName_3{"Idle", "Hit"};
    std::vector<std::string> m_aniName_4{"Idle", "Hit"};
    std::vector<std::string> m_aniName_5{"Idle", "Hit"};
    std::vector<std::string> m_aniName_6{"Idle", "Hit"};
    int m_ind = 0;  // kind 0..5, set in the template
    platform::Ref<AnimalAnimator> m_Animator;

private:
    void Play(std::size_t entry);
};
