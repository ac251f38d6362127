/*
 * Checks that a Result holds either a value or an error message, that move-only values can be
 * taken out of it, and that Result<void> starts out successful.
 */
#include "platform/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

using platform::Fail;
using platform::Result;

namespace {

Result<std::string> Name(bool good) {
    // The type Fail returns, not the text, marks the failure; a bare string would convert to a
    // successful Result<std::string>.
    if (!good) return Fail("no name");
    return "tower";
}

TEST(ResultTest, AValueOrAMessageNeverBoth) {
    const Result<std::string> value = Name(true);
    ASSERT_TRUE(value.Ok());
    EXPECT_EQ(value.Value(), "tower");
    EXPECT_EQ(value.Error(), "");

    // A string value and a string message stay apart, even an empty message.
    const Result<std::string> failed = Name(false);
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(failed.Error(), "no name");
    EXPECT_THROW((void)failed.Value(), std::bad_variant_access);
    EXPECT_FALSE(Result<std::string>(Fail("")).Ok());
    EXPECT_TRUE(Result<std::string>("").Ok());
}

TEST(ResultTest, MoveOnlyValuesComeOutWhole) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    auto make = []() -> Result<std::unique_ptr<Base>> { return std::make_unique<Derived>(); };
    // make() yields a temporary, so the pointer is moved out; the cast then shows that the Derived
    // object survived the conversion to Base.
    std::unique_ptr<Base> taken = make().Value();
    EXPECT_NE(dynamic_cast<Derived*>(taken.get()), nullptr);
}

TEST(ResultTest, VoidIsOkUntilFailed) {
    const Result<void> done;
    EXPECT_TRUE(done.Ok());
    EXPECT_EQ(done.Error(), "");
    const Result<void> refused = Fail("disk full");
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error(), "disk full");
}

}  // namespace
