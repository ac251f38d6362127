// Table-driven tests whose case structs carry a `name` print the case by that name in test names,
// never as the bytes of the struct (which change from run to run for pointers).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Name generator for INSTANTIATE_TEST_SUITE_P.
struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testsupport
