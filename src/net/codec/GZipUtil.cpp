#include "net/codec/GZipUtil.h"

#include "net/codec/Base64.h"
#include "net/codec/TextEncoding.h"
#include "platform/storage/Settings.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace Net::GZipUtil {
namespace {

constexpr std::size_t kDefaultLimit = 64u << 20;
constexpr std::size_t kChunk = 4096;
// zlib counts in unsigned int; larger inputs are fed in pieces.
constexpr std::size_t kMaxFeed = 1u << 30;
constexpr int kGzipWindow = 15 + 16;

// Builds the message while the stream still holds zlib's text; the guards end the stream after.
[[noreturn]] void Fail(const z_stream& stream, int code, const char* what) {
    std::string text = what;
    text += ": ";
    text += stream.msg ? stream.msg : zError(code);
    throw CompressionError(text);
}

[[noreturn]] void FailLimit(std::size_t maxOutput) {
    throw CompressionError("gzip data inflates past the limit of " + std::to_string(maxOutput) +
                           " bytes");
}

struct DeflateGuard {
    z_stream& stream;
    ~DeflateGuard() { deflateEnd(&stream); }
};

struct InflateGuard {
    z_stream& stream;
    ~InflateGuard() { inflateEnd(&stream); }
};

}  // namespace

std::size_t DecompressionLimit() {
    auto limit = platform::Settings::Current().GetInt("gzip_max_output_bytes");
    return limit && *limit > 0 ? static_cast<std::size_t>(*limit) : kDefaultLimit;
}

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                            Z_DEFAULT_STRATEGY);
    if (code != Z_OK) Fail(stream, code, "gzip compression could not start");
    DeflateGuard guard{stream};
    std::vector<std::uint8_t> out(deflateBound(&stream, bytes.size()));
    std::size_t in = 0;
    std::size_t produced = 0;
    do {
        if (produced == out.size()) out.resize(out.size() * 2);
        std::size_t feed = std::min(kMaxFeed, bytes.size() - in);
        std::size_t room = std::min(kMaxFeed, out.size() - produced);
        stream.next_in = const_cast<Bytef*>(bytes.data() + in);
        stream.avail_in = static_cast<uInt>(feed);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        code = deflate(&stream, in + feed == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        if (code == Z_STREAM_ERROR) Fail(stream, code, "gzip compression failed");
        in += feed - stream.avail_in;
        produced += room - stream.avail_out;
    } while (code != Z_STREAM_END);
    out.resize(produced);
    return out;
}

std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes) {
    return Decompress(bytes, DecompressionLimit());
}

std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
    std::vector<std::uint8_t> out;
    if (bytes.empty()) return out;
    z_stream stream{};
    int code = inflateInit2(&stream, kGzipWindow);
    if (code != Z_OK) Fail(stream, code, "gzip decompression could not start");
    InflateGuard guard{stream};
    // Output grows geometrically but never past one byte over the limit, which is how an
    // over-long stream is seen.
    std::size_t cap = maxOutput == SIZE_MAX ? maxOutput : maxOutput + 1;
    out.resize(std::min(cap, std::max(kChunk, bytes.size() * 4)));
    std::size_t in = 0;
    std::size_t produced = 0;
    while (true) {
        if (produced == out.size()) {
            if (produced > maxOutput) FailLimit(maxOutput);
            out.resize(std::min(cap, out.size() * 2));
        }
        // The compressed stream is read in chunks of kChunk bytes.
        std::size_t feed = std::min(kChunk, bytes.size() - in);
        std::size_t room = std::min(kMaxFeed, out.size() - produced);
        stream.next_in = const_cast<Bytef*>(bytes.data() + in);
        stream.avail_in = static_cast<uInt>(feed);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        code = inflate(&stream, Z_NO_FLUSH);
        in += feed - stream.avail_in;
        produced += room - stream.avail_out;
        if (produced > maxOutput) FailLimit(maxOutput);
        if (code == Z_STREAM_END) {
            if (in == bytes.size()) break;
            // Another member follows.
            inflateReset(&stream);
        } else if (code == Z_BUF_ERROR && in == bytes.size()) {
            Fail(stream, code, "gzip stream is truncated");
        } else if (code != Z_OK && code != Z_BUF_ERROR) {
            Fail(stream, code, "gzip stream is corrupt");
        }
    }
    out.resize(produced);
    return out;
}

std::string CompressString(std::string_view text) {
    return Base64Encode(Compress(AsBytes(text)));
}

std::string DecompressString(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes) throw CompressionError("compressed text is not valid Base64");
    return DecodeUtf8(Decompress(*bytes));
}

}  // namespace Net::GZipUtil
