/*
 * Encodes the whole picture as PNG in memory and only then hands the bytes to ReplaceFile, so a
 * failed encoding never touches the file on disk.
 */
#include "platform/window/Screenshot.h"

#include "platform/storage/ReplaceFile.h"

#include <stb_image_write.h>

namespace platform {

Result<void> SavePng(const std::filesystem::path& file, glm::ivec2 size,
                     const std::vector<std::uint8_t>& rgba) {
    // A 2 x 3 picture must bring exactly 24 bytes; stb is given no buffer length and would read
    // past a shorter one.
    if (size.x <= 0 || size.y <= 0 || rgba.size() != std::size_t(size.x) * std::size_t(size.y) * 4)
        return Fail("no picture to save");
    std::string png;
    auto append = [](void* context, void* data, int bytes) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   std::size_t(bytes));
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 4, rgba.data(), size.x * 4))
        return Fail("cannot encode the picture as PNG");
    return ReplaceFile(file, {png});
}

}  // namespace platform
