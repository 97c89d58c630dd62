// Failures as values: `Result`, and the macros that pass a failure up to the caller.
#pragma once

#include <expected>
#include <optional>
#include <type_traits>
#include <utility>

#include "support/refusal.h"

namespace korvelin {

template <class T = void, class E = Refusal>
using Result = std::expected<T, E>;

// The failed form of any `Result` whose error type can be made from `error`.
template <class E>
std::unexpected<std::decay_t<E>> fail(E&& error) {
  return std::unexpected<std::decay_t<E>>(std::forward<E>(error));
}

inline std::unexpected<Refusal> refuse(Code code, std::string message) {
  return fail(Refusal{.code = code, .message = std::move(message)});
}

namespace detail {

template <class T, class E>
T take_value(std::expected<T, E>& result) {
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

}  // namespace detail
}  // namespace korvelin

// Gives the value of a `Result`, or returns its error from the enclosing function. Compilers differ in the order in
// which they evaluate arguments, so where the order of checks matters each TRY gets a statement of its own.
#define TRY(...)                                                    \
  ({                                                                \
    auto tried_ = (__VA_ARGS__);                                    \
    if (!tried_) return std::unexpected(std::move(tried_).error()); \
    ::korvelin::detail::take_value(tried_);                         \
  })

// Gives the value of a `std::optional`, or returns `std::nullopt` from the enclosing function.
#define TRY_OPTIONAL(...)             \
  ({                                  \
    auto tried_ = (__VA_ARGS__);      \
    if (!tried_) return std::nullopt; \
    std::move(*tried_);               \
  })
