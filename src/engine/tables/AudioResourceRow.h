// The audio resource record filled from one data row of a CSV table.
#pragma once

#include "engine/audio/AudioResourceData.h"
#include "engine/tables/ReadCsvTools.h"

namespace Engine {

// Columns "UniqueID", "ResourcePath", "AudioType" (an integer) and "DelayPlay" (a number); the
// volume starts at 1. A number that does not parse keeps 0, with an error line.
AudioResourceData AudioResourceFromCsv(const ReadCsvTools& table, int row);

}  // namespace Engine
