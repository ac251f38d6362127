// Per-frame fixers that keep effects below an object drawn right: in a sorting order, on a layer,
// and at the place and size a UI effect needs.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class ComponentRegistry;
}

// For every particle system or skeletal animation below (itself included), every renderer below
// it: a negative `order` is set as its sorting order; otherwise a sorting order below `order` is
// raised by `order`.
class ParticalDepth : public platform::Component {
public:
    int order = 0;

protected:
    void Update() override;
};

// Puts every object below (itself included) on the layer named m_layer.
class UpdateLayer : public platform::Component {
public:
    std::string m_layer = "Default";

protected:
    void Update() override;

private:
    bool m_warned = false;  // about a name no layer has, once
};

// Every particle system below (itself included) sits at (0, 0, -200), scaled 5.
class UpdatePartical : public platform::Component {
protected:
    void Update() override;
};

void RegisterParticleFixers(platform::ComponentRegistry& registry);
