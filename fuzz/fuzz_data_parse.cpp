// Decodes the input as several record shapes. What decodes encodes again; for fixed layouts the
// encoding must decode and encode to the same bytes (variable arrays may take in the padding).
#include "net/codec/DataParse.h"

#include <cstdlib>

namespace fuzzrecords {

// Every input goes through RoundTrip three times, once for each of Floor, Message and Blob, with
// Cell tested as a part of Floor. A DataParseError from the first decode or the first encode is an
// accepted outcome and ends only that shape's turn.
struct Cell {
    std::int16_t kind;
    std::uint8_t colour;
};
DATAPARSE_RECORD(Cell, 2, DATAPARSE_FIELD(Cell, kind), DATAPARSE_FIELD(Cell, colour))

struct Floor {
    std::int32_t id;
    std::uint8_t flag;
    std::vector<std::vector<std::uint8_t>> grid;
    std::vector<std::int16_t> counts;
    Cell first;
    std::vector<Cell> cells;
    std::uint64_t stamp;
    std::vector<char16_t> name;
    double weight;
};
DATAPARSE_RECORD(Floor, 4, DATAPARSE_FIELD(Floor, id), DATAPARSE_FIELD(Floor, flag),
                 DATAPARSE_FIELD(Floor, grid, 0x0203), DATAPARSE_FIELD(Floor, counts, 3),
                 DATAPARSE_FIELD(Floor, first), DATAPARSE_FIELD(Floor, cells, 2),
                 DATAPARSE_FIELD(Floor, stamp), DATAPARSE_FIELD(Floor, name, 4),
                 DATAPARSE_FIELD(Floor, weight))

struct Message {
    std::uint16_t action;
    std::vector<std::int32_t> values;
    std::vector<std::uint8_t> tail;
};
// Neither vector is given a count here, unlike those of Floor, so this shape runs with Fixed
// false.
DATAPARSE_RECORD(Message, 8, DATAPARSE_FIELD(Message, action), DATAPARSE_FIELD(Message, values),
                 DATAPARSE_FIELD(Message, tail))

struct Blob {
    std::uint8_t tag;
    std::vector<std::uint8_t> rest;
};
DATAPARSE_RECORD(Blob, 1, DATAPARSE_FIELD(Blob, tag), DATAPARSE_FIELD(Blob, rest))

}  // namespace fuzzrecords

namespace {

// Fixed turns on the second decode and encode, which only Floor goes through.
template <class T, bool Fixed>
void RoundTrip(std::span<const std::uint8_t> input) {
    std::optional<T> record;
    try {
        record = Net::DataParse::StructBitConverter<T>(input);
    } catch (const Net::DataParseError&) {
        return;
    }
    // A refused input must throw, so an empty result without an exception is a failure.
    if (!record) std::abort();
    std::vector<std::uint8_t> once;
    try {
        once = Net::DataParse::StructToBytes(*record);
    } catch (const Net::DataParseError&) {
        return;  // variable-length content past the 2048-byte encoding
    }
    if constexpr (!Fixed) return;
    // This stands outside any try block: bytes the encoder has just produced must decode, and an
    // exception here stops the fuzzer.
    auto again = Net::DataParse::StructBitConverter<T>(once);
    // The comparison is between two encodings, not with the input, so input bytes that the record
    // does not keep cannot cause a false alarm.
    if (!again || Net::DataParse::StructToBytes(*again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    RoundTrip<fuzzrecords::Floor, true>(input);
    RoundTrip<fuzzrecords::Message, false>(input);
    RoundTrip<fuzzrecords::Blob, false>(input);
    return 0;
}
