/*
 * Checks how DataParse turns records into bytes and back, and how it counts their length. The
 * record structs are registered with a packing and a field list, and the tests compare
 * StructToBytes, GetStructLength and BytesToStruct with byte tables written out by hand.
 * ExpectLayout runs all three on one value; direct calls cover what does not round trip through
 * it, such as arrays without a count, fields with no layout, and short or oversized input.
 * Failures show up as Net::DataParseError or as logged lines, so a LogCapture has to exist before
 * the call it watches.
 */
#include "net/codec/DataParse.h"
#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using platform::LogCapture;
using platform::LogLevel;
namespace DataParse = Net::DataParse;

namespace records {

struct Packed1 {
    std::int32_t a;
    std::uint8_t b;
    std::int16_t c;
    bool operator==(const Packed1&) const = default;
};
// The second argument is the packing: it caps the alignment of fields and rounds up the total.
// With 1 there is no padding, so a is at 0, b at 4, c at 5, and the record takes 7 bytes.
DATAPARSE_RECORD(Packed1, 1, DATAPARSE_FIELD(Packed1, a), DATAPARSE_FIELD(Packed1, b),
                 DATAPARSE_FIELD(Packed1, c))

struct Packed4 {
    std::int32_t a;
    std::uint8_t b;
    std::int16_t c;
    bool operator==(const Packed4&) const = default;
};
// A packing of 4 lets the Int16 align to 2: b ends at 5, c starts at 6, and the total is 8.
DATAPARSE_RECORD(Packed4, 4, DATAPARSE_FIELD(Packed4, a), DATAPARSE_FIELD(Packed4, b),
                 DATAPARSE_FIELD(Packed4, c))

struct ByteLong {
    std::uint8_t b;
    std::int64_t l;
    bool operator==(const ByteLong&) const = default;
};
// The packing of 2 caps the alignment of the 8-byte l, so l starts at 2 instead of 8 and the
// record takes 10 bytes.
DATAPARSE_RECORD(ByteLong, 2, DATAPARSE_FIELD(ByteLong, b), DATAPARSE_FIELD(ByteLong, l))

struct Tail {
    std::int16_t id;
    std::vector<std::uint8_t> rest;
    bool operator==(const Tail&) const = default;
};
// Without a count, rest adds nothing to the fixed length of 2; decoding gives it whatever bytes
// follow id.
DATAPARSE_RECORD(Tail, 2, DATAPARSE_FIELD(Tail, id), DATAPARSE_FIELD(Tail, rest))

struct Grid {
    std::uint8_t tag;
    std::vector<std::vector<std::uint8_t>> cells;
    std::vector<std::uint8_t> name;
    bool operator==(const Grid&) const = default;
};
// The third argument of a field is its fixed size. For rows it holds two numbers, the row count in
// the high byte and the row length in the low byte: 0x0203 is 2 rows of 3. So cells fill bytes 1
// to 6 and name 7 to 10.
DATAPARSE_RECORD(Grid, 4, DATAPARSE_FIELD(Grid, tag), DATAPARSE_FIELD(Grid, cells, 0x0203),
                 DATAPARSE_FIELD(Grid, name, 4))

// The types the encoder and the length table share with the decoder alone elsewhere.
struct Wide {
    char16_t letter;
    std::uint64_t big;
    std::vector<char16_t> word;
    std::vector<std::int64_t> longs;
    std::vector<std::uint64_t> ulongs;
    float f;
    double d;
    std::vector<std::uint16_t> shorts;
    bool operator==(const Wide&) const = default;
};
// Offsets: letter 0, big 8, word 16, longs 24, ulongs 40, f 56, d 64, shorts 72. The fields end at
// 78, which the packing of 8 rounds up to 80.
DATAPARSE_RECORD(Wide, 8, DATAPARSE_FIELD(Wide, letter), DATAPARSE_FIELD(Wide, big),
                 DATAPARSE_FIELD(Wide, word, 3), DATAPARSE_FIELD(Wide, longs, 2),
                 DATAPARSE_FIELD(Wide, ulongs, 2), DATAPARSE_FIELD(Wide, f),
                 DATAPARSE_FIELD(Wide, d), DATAPARSE_FIELD(Wide, shorts, 3))

struct Inner {
    std::int32_t x;
    std::uint8_t y;
    bool operator==(const Inner&) const = default;
};
// 5 bytes of fields, rounded up to 8 by the packing.
DATAPARSE_RECORD(Inner, 4, DATAPARSE_FIELD(Inner, x), DATAPARSE_FIELD(Inner, y))

// A list of records without a count: no element is laid out.
struct Uncounted {
    std::int32_t head;
    std::vector<Inner> list;
    bool operator==(const Uncounted&) const = default;
};
DATAPARSE_RECORD(Uncounted, 4, DATAPARSE_FIELD(Uncounted, head), DATAPARSE_FIELD(Uncounted, list))

struct Outer {
    std::uint8_t k;
    Inner in;
    std::vector<Inner> list;
    double d;
    bool operator==(const Outer&) const = default;
};
// Offsets: k 0, in 4, list 12 and 20, d 32. The list ends at 28, so 4 bytes of padding bring d to
// a multiple of 8.
DATAPARSE_RECORD(Outer, 8, DATAPARSE_FIELD(Outer, k), DATAPARSE_FIELD(Outer, in),
                 DATAPARSE_FIELD(Outer, list, 2), DATAPARSE_FIELD(Outer, d))

// Elements 6 bytes long that align to 4: padding between them and after the last.
struct Pair {
    std::int32_t a;
    std::int16_t b;
    bool operator==(const Pair&) const = default;
};
DATAPARSE_RECORD(Pair, 2, DATAPARSE_FIELD(Pair, a), DATAPARSE_FIELD(Pair, b))

struct Pairs {
    std::int16_t x;
    std::vector<Pair> list;
    bool operator==(const Pairs&) const = default;
};
DATAPARSE_RECORD(Pairs, 4, DATAPARSE_FIELD(Pairs, x), DATAPARSE_FIELD(Pairs, list, 2))

struct Flagged {
    std::int32_t a;
    bool flag;
    std::int16_t b;
};
DATAPARSE_RECORD(Flagged, 4, DATAPARSE_FIELD(Flagged, a), DATAPARSE_FIELD(Flagged, flag),
                 DATAPARSE_FIELD(Flagged, b))

struct Loose {
    std::int32_t id;
    std::vector<std::int32_t> values;
};
DATAPARSE_RECORD(Loose, 4, DATAPARSE_FIELD(Loose, id), DATAPARSE_FIELD(Loose, values))

struct Gap {
    std::uint16_t a;
    std::vector<std::int32_t> values;
    std::vector<std::uint8_t> rest;
    std::vector<std::vector<std::uint8_t>> none;
};
DATAPARSE_RECORD(Gap, 4, DATAPARSE_FIELD(Gap, a), DATAPARSE_FIELD(Gap, values),
                 DATAPARSE_FIELD(Gap, rest), DATAPARSE_FIELD(Gap, none))

struct Big {
    std::vector<std::uint8_t> blob;
};
// The count alone makes the encoding 3000 bytes long, even when blob is empty.
DATAPARSE_RECORD(Big, 1, DATAPARSE_FIELD(Big, blob, 3000))

struct FirstShort {
    std::vector<std::uint16_t> s;
};
DATAPARSE_RECORD(FirstShort, 4, DATAPARSE_FIELD(FirstShort, s, 2))
struct FirstDouble {
    double d;
};
DATAPARSE_RECORD(FirstDouble, 8, DATAPARSE_FIELD(FirstDouble, d))

namespace a {
struct Same {
    std::int32_t x;
};
DATAPARSE_RECORD(Same, 4, DATAPARSE_FIELD(Same, x))
}  // namespace a
namespace b {
struct Same {
    std::int64_t x;
    std::int64_t y;
};
// Shares its unqualified name with a::Same but not its length, so a length stored under the bare
// name would be wrong for one of the two.
DATAPARSE_RECORD(Same, 8, DATAPARSE_FIELD(Same, x), DATAPARSE_FIELD(Same, y))
}  // namespace b

}  // namespace records

using namespace records;

// The encoding, the length, and the decoding of the encoding, which encodes the same again.
template <class T>
void ExpectLayout(const T& value, const Bytes& expected, std::int32_t length) {
    // Names the expected bytes in a failure message, since several layouts go through this helper.
    SCOPED_TRACE(testing::PrintToString(expected));
    EXPECT_EQ(DataParse::StructToBytes(value), expected);
    EXPECT_EQ(DataParse::GetStructLength<T>(), length);
    auto decoded = DataParse::BytesToStruct<T>(expected);
    // Stops the helper here when decoding gave nothing, because the next line dereferences the
    // result.
    ASSERT_TRUE(decoded.has_value());
    // Compares encodings rather than structs: a short array comes back filled up to its fixed
    // count, so {'h', 'i'} in a field of 4 decodes as 4 elements and would not equal the original.
    EXPECT_EQ(DataParse::StructToBytes(*decoded), expected);
}

TEST(DataParse, PackingDecidesTheLayout) {
    ExpectLayout(Packed1{0x01020304, 5, 0x0607}, {4, 3, 2, 1, 5, 7, 6}, 7);
    // The parentheses around the expected record keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(DataParse::BytesToStruct<Packed4>(Bytes{4, 3, 2, 1, 5, 0, 7, 6}),
              (Packed4{0x01020304, 5, 0x0607}));
    ExpectLayout(Packed4{0x01020304, 5, 0x0607}, {4, 3, 2, 1, 5, 0, 7, 6}, 8);
    ExpectLayout(ByteLong{9, 0x0102030405060708}, {9, 0, 8, 7, 6, 5, 4, 3, 2, 1}, 10);
}

TEST(DataParse, FixedArraysAreZeroFilledAndRowsAreAnnotated) {
    Grid grid{7, {{1, 2, 3}, {4}}, {'h', 'i'}};
    // cells: 2 rows of 3 bytes, no alignment; name: 4 bytes; the whole rounded up to 4.
    ExpectLayout(grid, {7, 1, 2, 3, 4, 0, 0, 'h', 'i', 0, 0, 0}, 12);
    // 11 bytes are enough although the record's length is 12: the padding after the last field is
    // not required when decoding.
    auto decoded = DataParse::BytesToStruct<Grid>(Bytes{7, 1, 2, 3, 4, 5, 6, 'a', 'b', 'c', 'd'});
    EXPECT_EQ(decoded->cells, (std::vector<Bytes>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(decoded->name, (Bytes{'a', 'b', 'c', 'd'}));
}

TEST(DataParse, WideTypesEncodeAsTheDecoderReadsThem) {
    // longs holds one element of its two, so the second is encoded as 8 zero bytes.
    Wide wide{u'Z', 0x8877665544332211ull, {u'a', u'b'}, {-1}, {2, 3}, 1.0f, -2.0, {5, 6, 7}};
    Bytes expected = {'Z', 0, 0, 0, 0, 0, 0, 0,  // Char, then UInt64 aligned to 8
                      0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 'a', 0, 'b', 0, 0, 0, 0,
                      0,  // Char[3],
                          // then Int64[]
                          // aligned to 8
                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0,
                      0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0,
                      0,  // Single, then Double aligned to 8
                      0, 0, 0, 0, 0, 0, 0, 0xC0, 5, 0, 6, 0, 7, 0, 0, 0};  // UInt16[3],
                                                                           // rounded up
                                                                           // to 8
    ExpectLayout(wide, expected, 80);
}

TEST(DataParse, NestedRecordsAlignByTheirFirstField) {
    Outer outer{1, {0x11, 2}, {{0x21, 3}}, 0.5};
    Bytes expected = {1,    0, 0, 0,                 // Inner aligns to 4 (first field Int32)
                      0x11, 0, 0, 0, 2, 0, 0,    0,  // Inner, padded to its packing
                      0x21, 0, 0, 0, 3, 0, 0,    0,  // list[0]
                      0,    0, 0, 0, 0, 0, 0,    0,  // list[1]: missing, zeros
                      0,    0, 0, 0,                 // Double aligned to 8
                      0,    0, 0, 0, 0, 0, 0xE0, 0x3F};
    EXPECT_EQ(DataParse::StructToBytes(outer), expected);
    EXPECT_EQ(DataParse::GetStructLength<Outer>(), 40);
    auto decoded = DataParse::BytesToStruct<Outer>(expected);
    // The missing second element was written as zeros and comes back as a real element, so the
    // decoded list is longer than the one encoded.
    EXPECT_EQ(decoded->list, (std::vector<Inner>{{0x21, 3}, {0, 0}}));
    EXPECT_EQ(decoded->d, 0.5);
}

TEST(DataParse, TheLengthOfRecordArraysCountsThePaddingBetweenElements) {
    ExpectLayout(Pairs{0x0102, {{0x11, 0x22}, {0x33, 0x44}}},
                 {2,    1, 0, 0,                  // the array aligns to 4
                  0x11, 0, 0, 0, 0x22, 0, 0, 0,   // list[0], padded to the next 4
                  0x33, 0, 0, 0, 0x44, 0, 0, 0},  // list[1], the whole rounded up to 4
                 20);
    // A single element stays 6 bytes. The 2 bytes that bring the next one to a multiple of 4
    // belong to the array: it starts at 4, its elements at 4 and 12, and the end at 18 rounds up
    // to 20.
    EXPECT_EQ(DataParse::GetStructLength<Pair>(), 6);
}

TEST(DataParse, AlignmentComesFromTheFirstFieldOnly) {
    EXPECT_EQ(DataParse::GetByteAlignNum<Packed4>(), 4);
    EXPECT_EQ(DataParse::GetByteAlignNum<ByteLong>(), 1);
    // An array counts by its element type, here UInt16.
    EXPECT_EQ(DataParse::GetByteAlignNum<FirstShort>(), 2);
    EXPECT_EQ(DataParse::GetByteAlignNum<b::Same>(), 8);
    // A first field of Double gives 1, not 8, and so does the Char that opens Wide. Only the
    // alignment of the record as a whole is meant: inside a record, a Double still aligns to 8.
    EXPECT_EQ(DataParse::GetByteAlignNum<FirstDouble>(), 1);
    EXPECT_EQ(DataParse::GetByteAlignNum<Wide>(), 1);
    EXPECT_EQ(DataParse::GetByteAlignNum<Outer>(), 1);
}

TEST(DataParse, UnannotatedArraysTakeTheRestOfTheInput) {
    auto tail = DataParse::BytesToStruct<Tail>(Bytes{1, 0, 9, 8, 7});
    EXPECT_EQ(tail->id, 1);
    EXPECT_EQ(tail->rest, (Bytes{9, 8, 7}));
    // The 5 bytes are rounded up to the packing of 2. Decoding these 6 bytes would put the padding
    // into rest, which is why this record does not go through ExpectLayout.
    EXPECT_EQ(DataParse::StructToBytes(Tail{1, {9, 8, 7}}), (Bytes{1, 0, 9, 8, 7, 0}));
    EXPECT_EQ(DataParse::GetStructLength<Tail>(), 2);

    // Whole elements only; the odd bytes after them are ignored.
    auto loose = DataParse::BytesToStruct<Loose>(Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4});
    EXPECT_EQ(loose->values, (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(DataParse::BytesToStruct<Loose>(Bytes{1, 0, 0, 0})->values.empty());

    // Alignment padding may run past a short input when nothing more is read.
    auto gap = DataParse::BytesToStruct<Gap>(Bytes{5, 0});
    EXPECT_EQ(gap->a, 5);
    EXPECT_TRUE(gap->values.empty());
    EXPECT_TRUE(gap->rest.empty());
    EXPECT_TRUE(gap->none.empty());
}

TEST(DataParse, ShortInputIsAnErrorWithTheMismatchLine) {
    LogCapture capture;
    // Empty input, input that ends inside the last field, and input that ends inside the first.
    // The message checked below belongs to the second: 7 bytes against a length of 8.
    const Bytes inputs[] = {{}, {4, 3, 2, 1, 5, 0, 7}, {4, 3}};
    for (const auto& input : inputs)
        EXPECT_THROW(DataParse::BytesToStruct<Packed4>(input), Net::DataParseError);
    EXPECT_THAT(
        capture.Texts(LogLevel::Error),
        testing::Contains("解析服务器数据出错，数据长度不一致！结构体名字：Packed4数据长度： "
                          "7结构体长度：8"));
    // cells need bytes 1 to 6, and the input ends after byte 5.
    EXPECT_THROW(DataParse::StructBitConverter<Grid>(Bytes{7, 1, 2, 3, 4, 5}), Net::DataParseError);
    // 20 bytes hold k, in and list[0]; list[1] would need bytes 20 to 27.
    EXPECT_THROW(DataParse::BytesToStruct<Outer>(Bytes(20, 0)), Net::DataParseError);
}

TEST(DataParse, FieldsWithoutLayoutAreReported) {
    LogCapture capture;
    // The bool takes no bytes: b follows a directly at offset 4, and the 6 bytes are rounded up to
    // 8. Encoding reports the field and goes on, while decoding gives no record at all.
    EXPECT_EQ(DataParse::StructToBytes(Flagged{0x01020304, true, 5}),
              (Bytes{4, 3, 2, 1, 5, 0, 0, 0}));
    EXPECT_FALSE(DataParse::BytesToStruct<Flagged>(Bytes(8, 0)).has_value());
    EXPECT_EQ(DataParse::GetStructLength<Flagged>(), 8);
    std::vector<std::string> expected = {" 打包错误！！！！   type.Name:Flagged",
                                         " DataParse解析包的时候错误！！ Boolean"};
    // The length is computed, and its fault reported, once per process: only on the first run.
    static bool firstRun = true;
    // The static outlives the test body, so when the tests are repeated in one process the third
    // line is no longer expected.
    if (std::exchange(firstRun, false))
        expected.push_back(" 获取类型的长度错误！！  type.Name:Flagged  fieldType.Name:Boolean");
    // Compares the whole list, so the order of the calls above matters: encode, decode, length.
    EXPECT_EQ(capture.Texts(LogLevel::Error), expected);
}

TEST(DataParse, EmptyValuesAndOversizedValues) {
    {
        LogCapture capture;
        // An empty array without a count is logged as an error, yet the rest of the record is
        // still encoded.
        EXPECT_EQ(DataParse::StructToBytes(Loose{7, {}}), (Bytes{7, 0, 0, 0}));
        EXPECT_THAT(capture.Texts(LogLevel::Error),
                    testing::ElementsAre(" 打包错误！！！！   sou is null"));
    }
    // Calls are stored, not run, so that each can throw inside the try block below.
    struct Case {
        std::function<void()> encode;
        std::string error;
    };
    const Case cases[] = {
        {[] {
             DataParse::StructToBytes(Grid{0, {}, {1, 2, 3, 4, 5}});
         },
         "DataParse: field name holds 5 elements, its fixed count is 4"},
        {[] {
             DataParse::StructToBytes(Grid{0, {{1, 2, 3, 4}}, {}});
         },
         "DataParse: field cells holds 4 elements, its fixed count is 3"},
        {[] {
             DataParse::StructToBytes(Grid{0, {{1}, {2}, {3}}, {}});
         },
         "DataParse: field cells holds 3 elements, its fixed count is 2"},
        {[] {
             // The empty braces are three default elements, one more than the count of 2.
             DataParse::StructToBytes(Outer{0, {}, {{}, {}, {}}, 0});
         },
         "DataParse: field list holds 3 elements, its fixed count is 2"},
        {[] { DataParse::StructToBytes(Big{}); },
         "DataParse: the encoding reaches 3000 bytes, more than the 2048 a record may take"},
    };
    for (const Case& c : cases) {
        try {
            c.encode();
            // Reached only when the call returned without throwing; the wanted message tells which
            // case it was.
            ADD_FAILURE() << "no error, wanted: " << c.error;
        } catch (const Net::DataParseError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
    // Sizes exactly at the limit are accepted; the cases above exceed it by one.
    EXPECT_EQ(DataParse::StructToBytes(Grid{9, {{1, 2, 3}, {4}}, {5, 6, 7, 8}}),
              (Bytes{9, 1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 0}))
        << "full rows and a full name fit";
}

TEST(DataParse, EachRecordTypeHasItsOwnLength) {
    EXPECT_EQ(DataParse::GetStructLength<Uncounted>(), 4);
    EXPECT_EQ(DataParse::StructToBytes(Uncounted{9, {}}), (Bytes{9, 0, 0, 0}));
    EXPECT_EQ(DataParse::GetStructLength<a::Same>(), 4);
    EXPECT_EQ(DataParse::GetStructLength<b::Same>(), 16);
}

TEST(DataParse, ByteHelpers) {
    Bytes des(6, 0);
    // Without a length the whole source is copied, here to offset 1.
    DataParse::MemCpy(des, Bytes{1, 2}, 1);
    // The last two arguments are the destination offset and the length, so 3 and 4 are copied and
    // 5 is left out.
    DataParse::MemCpy(des, Bytes{3, 4, 5}, 3, 2);
    EXPECT_EQ(des, (Bytes{0, 1, 2, 3, 4, 0}));
    // With five arguments the source offset comes between those two: 2 bytes from source offset 1
    // go to offset 4.
    DataParse::MemCpy(des, Bytes{7, 8, 9}, 4, 1, 2);
    EXPECT_EQ(des, (Bytes{0, 1, 2, 3, 8, 9}));
    // This form leaves the destination alone when 5 + 2 exceeds 6, whereas the three-argument form
    // throws, as checked below.
    DataParse::MemCpy(des, Bytes{7, 8, 9}, 5, 1, 2);  // does not fit: nothing
    EXPECT_EQ(des, (Bytes{0, 1, 2, 3, 8, 9}));
    // The message names the copy, the length, the start and the room.
    auto errorOf = [](const std::function<void()>& copy) {
        try {
            copy();
        } catch (const Net::DataParseError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(errorOf([&] {
                  DataParse::MemCpy(des, Bytes{1, 2}, 5);
              }),
              "MemCpy destination: 2 bytes at 5 do not fit in 6");

    Bytes rest;
    // The result holds the first byte and rest receives what follows it.
    EXPECT_EQ(DataParse::ReceiveData(Bytes{1, 2, 3}, rest, 1), Bytes{1});
    EXPECT_EQ(rest, (Bytes{2, 3}));
    EXPECT_EQ(DataParse::CopyHeadMsgData(Bytes{1, 2, 3}, 2), (Bytes{1, 2}));
    EXPECT_EQ(errorOf([] { DataParse::CopyHeadMsgData(Bytes{1}, 2); }),
              "CopyHeadMsgData: 2 bytes at 0 do not fit in 1");

    std::vector<int> flat(6);
    // Rows are laid end to end. Reading the same six numbers back as 3 rows of 2 shows that the
    // shape comes from the arguments alone.
    DataParse::TwoArrayToArray<int>({{1, 2, 3}, {4, 5, 6}}, flat, 2, 3);
    EXPECT_EQ(flat, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DataParse::ArrayToTwoArray<int>(flat, 3, 2),
              (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5, 6}}));

    // Whole numbers up to 60 pass, negative ones and surrounding spaces included; text that is not
    // an integer, or too large for 32 bits, is refused. The first entry spells out std::pair
    // because the element type of the list is deduced from it.
    for (auto [text, expected] : {std::pair{"60", true},
                                  {"-5", true},
                                  {" 7 ", true},
                                  {"61", false},
                                  {"abc", false},
                                  {"", false},
                                  {"99999999999", false},
                                  {"6.0", false}})
        EXPECT_EQ(DataParse::IsFacesDefined(text), expected) << text;
}
