// The framework's template and texture loaders: templates only from bundles, textures only from
// the built-in resources.
#pragma once

#include "engine/loading/LoadOverCall.h"

#include <any>
#include <string>

namespace Engine {

class PrefabLoader {
public:
    // From a bundle when the catalog holds the path; otherwise nothing happens and the callback
    // is never called.
    static void LoadPrefab(const std::string& path, LoadOverCall callback, std::any data);
    // From the built-in resources; a missing one logs "未找到此ID" + path. The callback, when not
    // empty, gets the result (null included) before this returns.
    static void LoadTexture(const std::string& path, LoadOverCall callback, std::any data);
    // The same load as a background request whose result is awaited before the callback runs,
    // so it too calls back before returning; logs nothing.
    static void LoadTextureAsync(const std::string& path, LoadOverCall callback, std::any data);
};

}  // namespace Engine
