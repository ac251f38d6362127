/*
 * Fills two lookup tables by asking iconv about one character at a time, so that later conversions
 * are plain array reads. Every entry starts as the replacement value and is overwritten only when
 * a single character maps cleanly. The ASCII entries are written directly, so they hold even when
 * the converter cannot be opened.
 */
#include "engine/toolbox/GbkTables.h"

#include "platform/Log.h"

#include <iconv.h>

#include <memory>

namespace Engine {
namespace {

constexpr std::uint16_t kMissing = 0x3F;

// Owns one iconv handle for the length of a table build and closes it only if it was opened.
struct Converter {
    iconv_t handle;

    Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {
        if (!Valid())
            platform::Log::Error("the C library has no {} to {} converter; GBK text becomes '?'",
                                 from, to);
    }
    ~Converter() {
        if (Valid()) iconv_close(handle);
    }
    // iconv_open reports failure as -1 cast to the handle type, not as null.
    bool Valid() const { return handle != reinterpret_cast<iconv_t>(-1); }

    // Converts one whole character; the number of output bytes, or 0 when it has no mapping.
    std::size_t Convert(const unsigned char* in, std::size_t inSize, unsigned char* out,
                        std::size_t outSize) {
        // A call with null buffers resets the conversion state, so a character that failed cannot
        // affect the next one.
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        char* source = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
        char* target = reinterpret_cast<char*>(out);
        std::size_t inLeft = inSize;
        std::size_t outLeft = outSize;
        if (iconv(handle, &source, &inLeft, &target, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0)
            return 0;
        return outSize - outLeft;
    }
};

std::unique_ptr<CharTable> BuildGbkToUtf16() {
    auto table = std::make_unique<CharTable>();
    table->fill(kMissing);
    Converter converter("UTF-16LE", "CP936");
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            // The pair D6 D0 has index 0xD6 + 256 x 0xD0 = 53462; its output bytes 2D 4E become
            // the unit 0x4E2D.
            std::uint16_t& entry = (*table)[lead + 256 * trail];
            if (lead < 0x80 && trail == 0) {
                entry = static_cast<std::uint16_t>(lead);
                continue;
            }
            if (!converter.Valid() || lead < 0x80) continue;
            unsigned char in[2] = {static_cast<unsigned char>(lead),
                                   static_cast<unsigned char>(trail)};
            unsigned char out[8];
            // Exactly one UTF-16 unit, from the lead byte alone or from the pair.
            if (converter.Convert(in, trail == 0 ? 1 : 2, out, sizeof out) == 2)
                entry = static_cast<std::uint16_t>(out[0] | out[1] << 8);
        }
    }
    return table;
}

std::unique_ptr<CharTable> BuildUtf16ToGbk() {
    auto table = std::make_unique<CharTable>();
    table->fill(kMissing);
    Converter converter("CP936", "UTF-16LE");
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        std::uint16_t& entry = (*table)[unit];
        if (unit < 0x80) {
            entry = static_cast<std::uint16_t>(unit);
            continue;
        }
        // Surrogate halves are not characters on their own, so they keep the replacement value.
        if (!converter.Valid() || (unit >= 0xD800 && unit <= 0xDFFF)) continue;
        unsigned char in[2] = {static_cast<unsigned char>(unit & 0xFF),
                               static_cast<unsigned char>(unit >> 8)};
        unsigned char out[8];
        std::size_t size = converter.Convert(in, 2, out, sizeof out);
        if (size == 1) entry = out[0];
        // The lead byte goes low: U+4E2D gives D6 D0, stored as 0xD0D6.
        if (size == 2) entry = static_cast<std::uint16_t>(out[0] | out[1] << 8);
    }
    return table;
}

}  // namespace

const CharTable& Tab_GBK_To_UTF16::m_aCharTable_GBK_To_UTF16() {
    // A local static is initialized once even when threads arrive together; the later ones wait
    // for the build.
    static const std::unique_ptr<CharTable> table = BuildGbkToUtf16();
    return *table;
}

const CharTable& Tab_UTF16_To_GBK::m_aCharTable_UTF16_To_GBK() {
    static const std::unique_ptr<CharTable> table = BuildUtf16ToGbk();
    return *table;
}

}  // namespace Engine
