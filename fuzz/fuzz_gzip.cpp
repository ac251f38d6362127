// Hostile gzip input: decompression fails cleanly or stays inside the limit, and what it gives
// survives a compression round trip.
#include "FuzzSettings.h"
#include "net/codec/GZipUtil.h"

#include <cstdlib>

CT_FUZZ_SETTINGS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> plain;
    try {
        plain = Net::GZipUtil::Decompress(std::span<const std::uint8_t>(data, size));
    } catch (const Net::CompressionError&) {
        return 0;
    }
    if (plain.size() > Net::GZipUtil::DecompressionLimit()) std::abort();
    if (Net::GZipUtil::Decompress(Net::GZipUtil::Compress(plain)) != plain) std::abort();
    return 0;
}
