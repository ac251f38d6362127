// Catalog-first template loading for the game: from a bundle when the asset catalog holds the
// path (calling back later), else from the built-in resources (calling back at once).
#pragma once

#include "engine/loading/LoadOverCall.h"

#include <any>
#include <string>

class LoadManager {
public:
    // Folder prefixes callers put in front of a template name.
    static inline const std::string PATH_PREFAB_FISH = "Prefab/Pool/Fish/";
    static inline const std::string PATH_PREFAB_POOL = "Prefab/Pool/";

    // The callback, when not empty, gets the object (null included) and data. Main thread only.
    static void LoadPrefab(const std::string& path, LoadOverCall callback, std::any data);
};
