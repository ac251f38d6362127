// Replacing a file's whole content so that a crash or power cut leaves the old content or the new,
// never a mix or nothing: the write-through of preferences, the bundle files.
#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Volatile skips both flushes to the device: still never a mix, but a power cut may undo the
// replace. For scratch files only.
enum class Durability { Durable, Volatile };

// Writes the parts, in order, to a temporary `<file>.tmp-<pid>-<n>` (a name no other replace uses
// at the same time), flushes it to the device, renames it over `file`,
// then flushes the folder so the rename itself lasts. Fails, saying what failed, when a step
// fails: before the rename `file` keeps its old content and the temporary is removed; when
// only the folder flush fails the new content is in place but may not outlast a power cut.
Result<void> ReplaceFile(const std::filesystem::path& file,
                         std::initializer_list<std::string_view> parts,
                         Durability durability = Durability::Durable);

}  // namespace platform
