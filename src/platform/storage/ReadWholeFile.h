// Reading a whole file of bounded size, telling a file that is not there from one that is there
// but cannot be read: the first may be created afresh, the second must not be written over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct FileRead {
    enum class Status { Read, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the whole content, when Read
    std::string error;  // why, when Unreadable
};

// Reads file whole if it holds at most maxBytes. Anything but a regular file is Unreadable; the
// call never blocks on a pipe or a device.
FileRead ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace platform
