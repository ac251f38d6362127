// The error of an operation that is not allowed in the current state (a second single instance).
#pragma once

#include <stdexcept>

namespace Util {

class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Util
