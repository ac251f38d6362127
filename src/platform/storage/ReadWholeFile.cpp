/*
 * Answers for a path by asking up to three sources in a fixed order: the mounted archives, then
 * SDL, then the file system. The first source that claims the path has the last word, so a name
 * absent from a mounted archive is Missing even if a real folder of that name holds the file.
 * ReadWholeFile and IsWholeFile follow the same order and must keep to it together, or one would
 * find files that the other does not.
 */
#include "platform/storage/ReadWholeFile.h"

#include "platform/storage/detail/SdlFileRead.h"
#include "platform/storage/detail/ZipFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace platform {
namespace {

FileRead Failed(std::string why) {
    return {FileRead::Status::Unreadable, {}, std::move(why)};
}

FileRead Failed(int error) {
    return Failed(std::error_code(error, std::generic_category()).message());
}

// On Android a relative path names the APK's assets, which only SDL can open.
bool ThroughSdl(const std::filesystem::path& file) {
#ifdef __ANDROID__
    return file.is_relative();
#else
    (void)file;
    return false;
#endif
}

FileRead ReadFromFolder(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Non-blocking, so that a FIFO in the file's place cannot stall the caller.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // ENOENT alone counts as Missing. Any other error, such as EACCES, becomes Unreadable, so the
    // caller does not take an existing file for an absent one.
    if (fd < 0) return errno == ENOENT ? FileRead{} : Failed(errno);
    FileRead result{FileRead::Status::Read, {}, {}};
    struct stat info {};
    // Asking the open descriptor rather than the path ties the type and size to the file being
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result = Failed(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result = Failed(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = FileRead::Status::TooLarge;
    } else {
        result.text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[1 << 16];
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            // A signal arrived before any data was read; nothing is lost by trying again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result = Failed(errno);
                break;
            }
            if (got == 0) break;
            // The file may grow while it is read.
            if (result.text.size() + static_cast<std::size_t>(got) > maxBytes) {
                // The partial text is dropped: with a limit of 10 and 8 bytes held, a read of 3
                // ends here with empty text.
                result = {FileRead::Status::TooLarge, {}, {}};
                break;
            }
            result.text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    if (std::optional<FileRead> inArchive = detail::ReadFromArchive(file, maxBytes))
        return std::move(*inArchive);
    if (ThroughSdl(file)) return detail::ReadThroughSdl(file, maxBytes);
    return ReadFromFolder(file, maxBytes);
}

bool IsWholeFile(const std::filesystem::path& file) {
    if (std::optional<bool> inArchive = detail::IsArchiveFile(file)) return *inArchive;
    if (ThroughSdl(file)) return detail::IsSdlFile(file);
    std::error_code error;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace platform
