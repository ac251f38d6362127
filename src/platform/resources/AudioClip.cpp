/*
 * Works out how long a WAV or Ogg file plays from its headers, without decoding any sound.
 * AudioClip::Read picks the parser by extension and makes a clip only if that yields a length.
 * WavLength divides the bytes of sound by the byte rate, and OggLength the last sample position by
 * the sample rate. The Le helpers check no bounds, so their callers must first make sure the bytes
 * are there.
 */
#include "platform/resources/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44 = 44100. The cast to an unsigned byte
// keeps values above 0x7F from spreading a sign bit.
std::uint32_t Le32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

std::uint16_t Le16(std::string_view bytes, size_t at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8));
}

std::uint64_t Le64(std::string_view bytes, size_t at) {
    return std::uint64_t(Le32(bytes, at)) | (std::uint64_t(Le32(bytes, at + 4)) << 32);
}

// An Ogg page header: "OggS", version, flags, granule position (8), serial (4), sequence (4),
// checksum (4), segment count, segment sizes.
constexpr size_t kOggHeader = 27;

struct OggPage {
    std::uint64_t granule;
    std::uint32_t serial;
    size_t bodyStart;
    size_t bodySize;
};

std::optional<OggPage> ReadOggPage(std::string_view bytes, size_t at) {
    // The length is tested first, as the reads after it rely on the header being there.
    if (at + kOggHeader > bytes.size() || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0)
        return std::nullopt;
    size_t segments = std::uint8_t(bytes[at + 26]);
    if (at + kOggHeader + segments > bytes.size()) return std::nullopt;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += std::uint8_t(bytes[at + kOggHeader + i]);
    // Only the header and its segment sizes are known to lie within bytes. The body may run past
    // the end, so whoever reads it must check, as OggLength does for the first page.
    return OggPage{Le64(bytes, at + 6), Le32(bytes, at + 14), at + kOggHeader + segments, body};
}

}  // namespace

AudioClip::AudioClip(std::string path, std::filesystem::path file, double length)
    : Asset(std::move(path)), m_file(std::move(file)), m_length(length) {}

// "sounds/ui/click" gives "click"; a path without a slash is returned whole.
std::string AudioClip::Name() const {
    size_t slash = Path().rfind('/');
    return slash == std::string::npos ? Path() : Path().substr(slash + 1);
}

Result<std::shared_ptr<AudioClip>> AudioClip::Read(std::string path, std::filesystem::path file,
                                                   std::string_view bytes) {
    Result<double> length = file.extension() == ".ogg" ? OggLength(bytes) : WavLength(bytes);
    if (!length.Ok()) return Fail(length.Error());
    return std::make_shared<AudioClip>(std::move(path), std::move(file), length.Value());
}

Result<double> WavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Fail("not a WAV file (no RIFF/WAVE header)");
    std::uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        std::uint64_t size = Le32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            // Leaves byteRate at 0, so the loop's end reports a missing format chunk.
            if (size < 16 || body + 16 > bytes.size()) break;
            byteRate = Le32(bytes, body + 8);
            if (Le16(bytes, body + 2) == 0 || byteRate == 0)
                return Fail("WAV format chunk gives no channels or a byte rate of 0");
        } else if (id == "data") {
            if (byteRate == 0) break;
            // A streamed file may give a size past its end: only what is there plays.
            std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - body);
            // 441000 bytes at 176400 bytes a second play for 2.5 seconds.
            return double(present) / byteRate;
        }
        // Chunks are padded to an even length that their size leaves out: a chunk of 5 bytes takes
        // up 6.
        at = body + size + (size & 1);
    }
    return Fail(byteRate == 0 ? "WAV file has no format chunk before its data"
                              : "WAV file has no data chunk");
}

Result<double> OggLength(std::string_view bytes) {
    std::optional<OggPage> first = ReadOggPage(bytes, 0);
    if (!first || first->bodyStart + first->bodySize > bytes.size())
        return Fail("not an Ogg file (no page header at the start)");
    std::string_view head = bytes.substr(first->bodyStart, first->bodySize);
    double rate = 0;
    std::uint64_t skip = 0;
    if (head.size() >= 16 && head.substr(0, 7) == std::string_view("\x01vorbis", 7)) {
        rate = Le32(head, 12);
    } else if (head.size() >= 19 && head.substr(0, 8) == "OpusHead") {
        rate = 48000;  // Opus granule positions always count 48 kHz samples.
        // The number of samples an Opus decoder drops at the start. Positions count them, though
        // they are not heard.
        skip = Le16(head, 10);
    } else
        return Fail("Ogg stream is neither Vorbis nor Opus");
    if (rate <= 0) return Fail("Ogg stream gives a sample rate of 0");
    // The last page of the stream carries the total sample count.
    for (size_t at = bytes.rfind("OggS"); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : bytes.rfind("OggS", at - 1)) {
        std::optional<OggPage> page = ReadOggPage(bytes, at);
        // Searching backwards, this passes over a chance "OggS" within the sound, pages of another
        // stream, and pages on which no packet ends, marked by a position of all ones.
        if (!page || page->serial != first->serial || page->granule == ~std::uint64_t(0)) continue;
        // An Opus position of 96312 with 312 to skip gives 96000 / 48000 = 2 seconds. A position
        // below the skip counts as 0 instead of wrapping round.
        return double(page->granule > skip ? page->granule - skip : 0) / rate;
    }
    return Fail("Ogg stream has no page with a sample position");
}

}  // namespace platform
