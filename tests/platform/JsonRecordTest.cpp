/*
 * Writes described structs as JSON and reads them back, checking the text, the defaults that
 * survive and the errors. Reading fills a record that already has values: members found in the
 * text replace them and the rest stay. A text of the wrong shape gives a message with the path to
 * the bad member.
 */
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Inner {
    // The defaults are neither zero nor empty, so a test can tell a value that was kept from one
    // that was cleared.
    int count = 3;
    std::vector<int> flags{1, 1};
};
// Lists the fields that Boost.Describe makes known. A new field must be added here too, or it
// cannot be found by reflection.
BOOST_DESCRIBE_STRUCT(Inner, (), (count, flags))

struct Outer {
    bool on = true;
    std::string name = "a";
    double ratio = 0.5;
    Inner inner;
    unsigned char small = 7;
};
BOOST_DESCRIBE_STRUCT(Outer, (), (on, name, ratio, inner, small))

}  // namespace

using platform::ReadJsonRecord;
using platform::WriteJsonRecord;

TEST(JsonRecord, WritesPublicFieldsInDeclarationOrderCompactly) {
    EXPECT_EQ(WriteJsonRecord(Outer{}),
              R"({"on":true,"name":"a","ratio":0.5,"inner":{"count":3,"flags":[1,1]},"small":7})");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    Outer written;
    written.on = false;
    // The quote has to be escaped on writing and restored on reading.
    written.name = "b\"c";
    written.inner.count = -12;
    // The record read into starts with {1, 1}, so an empty array in the text must clear it.
    written.inner.flags = {};
    Outer read;
    ASSERT_TRUE(ReadJsonRecord(WriteJsonRecord(written), read).Ok());
    // The structs have no comparison of their own, so their texts are compared.
    EXPECT_EQ(WriteJsonRecord(read), WriteJsonRecord(written));
}

TEST(JsonRecord, AMemberMissingFromTheTextKeepsItsValueAndUnknownMembersAreIgnored) {
    Outer record;
    // The array is replaced as a whole, {1, 1} becoming {0}, while count keeps its 3 though its
    // parent object is in the text.
    ASSERT_TRUE(ReadJsonRecord(R"({"inner":{"flags":[0]},"extra":[1]})", record).Ok());
    EXPECT_TRUE(record.on);
    EXPECT_EQ(record.inner.count, 3);
    EXPECT_EQ(record.inner.flags, std::vector<int>{0});
}

TEST(JsonRecord, ANullArrayReadsAsEmptyAndTheOtherMembersStay) {
    Outer record;
    ASSERT_TRUE(ReadJsonRecord(R"({"inner":{"count":5,"flags":null},"on":false})", record).Ok());
    EXPECT_TRUE(record.inner.flags.empty());
    EXPECT_EQ(record.inner.count, 5);
    EXPECT_FALSE(record.on);
}

TEST(JsonRecord, WrongShapeIsAnErrorNamingTheMemberAndLeavesTheRecordAlone) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Paths join members with dots and give array positions in brackets; the outermost value is
    // called "record". 2147483648 is one more than an int holds, and 256 and -1 lie just outside
    // an unsigned char.
    const Case cases[] = {
        {"{not json", "not JSON text"},
        {"[1]", "record: expected an object, found array"},
        {R"({"on":1})", "on: expected true or false, found number"},
        {R"({"name":2})", "name: expected a string, found number"},
        {R"({"ratio":"x"})", "ratio: expected a number, found string"},
        {R"({"inner":[]})", "inner: expected an object, found array"},
        {R"({"inner":{"count":1.5}})", "inner.count: expected an integer in range, found number"},
        {R"({"inner":{"count":2147483648}})",
         "inner.count: expected an integer in range, found number"},
        {R"({"inner":{"flags":[1,true]}})",
         "inner.flags[1]: expected an integer in range, found boolean"},
        {R"({"inner":{"flags":{}}})", "inner.flags: expected an array, found object"},
        {R"({"small":256})", "small: expected an integer in range, found number"},
        {R"({"small":-1})", "small: expected an integer in range, found number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Outer record;
        // 9 is neither the default nor in a text, so both a reset and a partial write to count
        // would show.
        record.inner.count = 9;
        auto status = ReadJsonRecord(c.text, record);
        EXPECT_FALSE(status.Ok());
        EXPECT_EQ(status.Error(), c.message);
        EXPECT_EQ(record.inner.count, 9);
    }
}
