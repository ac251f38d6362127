// Whether a floor template can make a tower: it must hold cells, and every cell's neighbour sensor
// must reach another cell, or no break could ever chain.
#pragma once

#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// Why the floor template rooted at `floor` cannot be used, or empty when it can.
std::string FloorTemplateFault(const platform::GameObject& floor);
// The first fault among the floor templates under "Prefab/MainGame/", named, or empty.
std::string FloorTemplatesFault(const std::vector<std::string>& names);
