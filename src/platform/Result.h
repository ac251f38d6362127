// The outcome of an operation that can fail on outside input (a file, a record, a payload, a
// command line): its value, or a message that says what was wrong. docs/errors.md has the policy.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// A failed outcome on its way into a Result of any type: `return Fail("no such member");`.
struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

template <class T>
class Result;

namespace result_detail {

// What a Result<T> may be made from as its value: anything T is made from, but not a failure.
template <class U, class T>
concept ValueFor =
    std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
    !std::is_same_v<std::remove_cvref_t<U>, Result<T>>;

}  // namespace result_detail

template <class T>
class [[nodiscard]] Result {
public:
    template <result_detail::ValueFor<T> U = T>
    Result(U&& value) : m_outcome(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Failure failure) : m_outcome(std::in_place_index<1>, std::move(failure.message)) {}

    bool Ok() const { return m_outcome.index() == 0; }
    // The value of an Ok result; asking a failed one is a programmer's error and throws
    // std::bad_variant_access.
    T& Value() & { return std::get<0>(m_outcome); }
    const T& Value() const& { return std::get<0>(m_outcome); }
    T&& Value() && { return std::get<0>(std::move(m_outcome)); }
    // Empty when Ok.
    const std::string& Error() const { return Ok() ? kNone : std::get<1>(m_outcome); }

private:
    inline static const std::string kNone;
    std::variant<T, std::string> m_outcome;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_error(std::move(failure.message)), m_failed(true) {}

    bool Ok() const { return !m_failed; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_error;
    bool m_failed = false;
};

}  // namespace platform
