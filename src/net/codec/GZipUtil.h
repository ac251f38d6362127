// gzip (RFC 1952) compression of byte arrays and of texts.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Net {

// Every failure of the compression stream, with zlib's message: a corrupt or truncated stream,
// Base64 that does not decode, or output past the decompression limit.
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace GZipUtil {

// The output limit Decompress uses unless told otherwise: the setting "gzip_max_output_bytes",
// 64 MiB when it is absent or not a positive integer.
std::size_t DecompressionLimit();

// One gzip member holding the bytes.
std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
// All output of a gzip stream, read in chunks of 4096 bytes (consecutive members are joined).
// Empty input gives empty output.
// A stream that inflates past maxOutput bytes fails instead of growing further.
std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput);

// Base64 of Compress of the UTF-8 bytes, and its inverse.
std::string CompressString(std::string_view text);
std::string DecompressString(std::string_view text);

}  // namespace GZipUtil
}  // namespace Net
