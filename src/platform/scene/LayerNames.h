// Names of the 32 object layers, so components and files can name a layer ("UI") instead of a
// number. The engine's own names are built in; the game names the rest at start-up.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The layer of that name, or -1 when no layer has it.
int NameToLayer(std::string_view name);
// The layer's name; empty for an unnamed or out-of-range layer.
std::string LayerToName(int layer);
// Names layer 0..31 (an empty name clears it); anything else is refused with an error log.
void SetLayerName(int layer, std::string name);

}  // namespace platform
