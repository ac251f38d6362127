/*
 * Holds a fixed map from table keys to file names, filled by Init; until that has run, every key
 * is unknown.
 */
#include "engine/tables/ConfigDataManager.h"

void ConfigDataManager::Init() {
    JsonFileName = {{"Craft", "Craft"},
                    {"Materials", "Materials"},
                    {"AdventurersTalks", "AdventurersTalks"},
                    {"QuestArea", "QuestArea"}};
}

std::optional<std::string> ConfigDataManager::getJsonFile(const std::string& key) const {
    auto found = JsonFileName.find(key);
    if (found == JsonFileName.end()) return std::nullopt;
    return found->second;
}
