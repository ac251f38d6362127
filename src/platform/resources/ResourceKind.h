// Which loader reads a resource file, decided by the file's extension.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

enum class ResourceKind { Template, Scene, Texture, Sound, Material, Text };

// The extensions of a kind, with the dot, in the order they are tried.
std::span<const std::string_view> ExtensionsOf(ResourceKind kind);

// The kind an extension (with the dot) belongs to; nothing for a file the loader does not read.
std::optional<ResourceKind> KindOfExtension(std::string_view extension);

// True when path is a resource path: relative, '/'-separated names, none of them empty, "." or
// "..", so that it cannot leave the resource root.
bool IsValidResourcePath(std::string_view path);

// The file under root that holds the resource path: the first kind in the order Template, Scene,
// Texture, Sound, Material, Text (or only the given kind) whose extension names an existing
// regular file (through the file door, ReadWholeFile.h). Nothing for an invalid path or when no
// such file exists.
std::optional<std::filesystem::path> FindResourceFile(const std::filesystem::path& root,
                                                      std::string_view path);
std::optional<std::filesystem::path> FindResourceFile(const std::filesystem::path& root,
                                                      std::string_view path, ResourceKind kind);

}  // namespace platform
