/*
 * Opens real shared libraries and binds functions from them by name. Bind itself reports nothing:
 * it fills the pointer or leaves it null, and Bound afterwards tells whether a name was missing,
 * so callers check Bound before calling through a pointer. The tests need a system whose C library
 * is called libc.so.6.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

using platform::Result;
using platform::SharedLibrary;

namespace {

TEST(SharedLibraryTest, BindsTheFunctionsItHas) {
    Result<SharedLibrary> opened = SharedLibrary::Open("libc.so.6");
    ASSERT_TRUE(opened.Ok()) << opened.Error();
    decltype(&std::strlen) length = nullptr;
    opened.Value().Bind(length, "strlen");
    ASSERT_TRUE(opened.Value().Bound().Ok());
    EXPECT_EQ(length("tower"), 5u);
}

TEST(SharedLibraryTest, NamesTheFirstFunctionItLacks) {
    Result<SharedLibrary> opened = SharedLibrary::Open("libc.so.6");
    ASSERT_TRUE(opened.Ok());
    decltype(&std::strlen) first = nullptr;
    decltype(&std::strlen) second = nullptr;
    decltype(&std::strlen) present = nullptr;
    opened.Value().Bind(first, "no_such_call_one");
    opened.Value().Bind(second, "no_such_call_two");
    // A successful Bind after two failed ones must neither be skipped nor clear the remembered
    // error, which keeps naming the first missing function.
    opened.Value().Bind(present, "strlen");
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(present, nullptr);
    EXPECT_EQ(opened.Value().Bound().Error(), "libc.so.6 has no no_such_call_one");
}

TEST(SharedLibraryTest, AMissingLibraryFailsWithTheLoadersReason) {
    Result<SharedLibrary> opened = SharedLibrary::Open("libno-such-library.so.9");
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.Error().find("libno-such-library.so.9"), std::string::npos) << opened.Error();
}

}  // namespace
