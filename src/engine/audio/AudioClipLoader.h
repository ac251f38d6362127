// The framework's catalog-first sound loader: from a bundle when the catalog holds the path
// (calling back later), else from the built-in resources (calling back at once).
#pragma once

#include "engine/loading/LoadOverCall.h"

#include <any>
#include <string>

namespace Engine {

class AudioClipLoader {
public:
    static void LoadAudioClip(const std::string& path, LoadOverCall callback, std::any data);
};

}  // namespace Engine
