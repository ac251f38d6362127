// Table-driven tests whose case structs carry a `name` print the case by that name in test names
// and failure messages, never as the bytes of the struct (which change from run to run for
// pointers).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace testsupport {

// Name generator for INSTANTIATE_TEST_SUITE_P.
struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// The printer GoogleTest looks up beside the case type: a file brings it in with
// `using testsupport::PrintTo;` in the namespace of its cases.
template <class Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace testsupport
