// Where a catalog record's bundle stands.
#pragma once

namespace Engine {

enum class AssetStatus { NotReady = 0, Downloading = 1, CanUse = 2 };

}  // namespace Engine
