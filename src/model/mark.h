// Marks: facts that the model holds beside a value, such as where it came from or whether it is the text's own, which
// change nothing that shows and yet decide what a file states.
#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

namespace korvelin {
namespace detail {

// Set while `alike` compares.
inline thread_local bool comparing_marks = false;

// The members of a mark of that many, which does not compile for a mark of another count.
template <std::size_t count, class T>
auto held_by(const T& mark) {
  static_assert(count >= 1 && count <= 3, "a mark holds one to three members");
  if constexpr (count == 1) {
    const auto& [first] = mark;
    return std::tie(first);
  } else if constexpr (count == 2) {
    const auto& [first, second] = mark;
    return std::tie(first, second);
  } else {
    const auto& [first, second, third] = mark;
    return std::tie(first, second, third);
  }
}

}  // namespace detail

// The base of every mark, as `struct OwnLook : Mark<OwnLook, 3>` for a mark of three members. Under ordinary equality
// two marks of a type are equal whatever they hold: they change nothing that shows, and a value read back from its
// JSON form, which holds none, is the same value. What keeps an old element, or the bytes written for it, in place of
// a new one that compares equal asks `alike` instead, under which every mark that the two hold is compared too, since
// a file states them. No mark has an equality of its own, so none can be missed.
template <class Self, std::size_t held>
struct Mark {
  friend bool operator==(const Self& a, const Self& b) {
    return !detail::comparing_marks || detail::held_by<held>(a) == detail::held_by<held>(b);
  }
};

// Whether the two are equal and hold the same marks, wherever in them those are: whether a file that states one states
// the other alike. The one question to ask where an old value or its bytes stay in place of a new one.
template <class T>
bool alike(const T& a, const T& b) {
  const bool outer = std::exchange(detail::comparing_marks, true);
  const bool same = a == b;
  detail::comparing_marks = outer;
  return same;
}

}  // namespace korvelin
