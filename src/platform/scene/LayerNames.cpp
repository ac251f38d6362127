/*
 * Keeps one process-wide table of 32 layer names, built on first use, which the functions below
 * search, read or change by layer number.
 */
#include "platform/scene/LayerNames.h"

#include "platform/Log.h"

#include <array>

namespace platform {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> built{};
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        return built;
    }();
    return names;
}

}  // namespace

int NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // unnamed one, layer 3 at start-up.
    if (name.empty()) return -1;
    const auto& names = Names();
    // Names need not be unique; when two layers share one, the lowest number is returned.
    for (int i = 0; i < int(names.size()); ++i)
        if (names[std::size_t(i)] == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[std::size_t(layer)];
}

void SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("layer {} does not exist (layers are 0..31)", layer);
        return;
    }
    Names()[std::size_t(layer)] = std::move(name);
}

}  // namespace platform
