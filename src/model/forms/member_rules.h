// The notes that the rows of the element forms carry beside their JSON form: how a pasted element takes the member,
// how a request may give it, and how an update changes it. Operations map each rule to the code that applies it.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvelin {

// How an element pasted from its snapshot takes the member.
enum class Paste : std::uint8_t {
  skip,          // Not taken; the member is worked out for the copy, or left empty.
  lenient,       // As the codec reads it; left as it is when it does not read.
  when_true,     // A flag, taken only when true.
  not_empty,     // A string, taken only when not empty.
  translucency,  // An alpha given in percent, kept as the translucency that the file holds.
  path_text,     // Outlines, their path text written as the file will give it back.
  effects,       // Effects, read as a patch laid over none.
};

// What a request that creates an element may give for the member. A member with a bespoke check has `bespoke`, and
// the check that its kind runs names it.
enum class Domain : std::uint8_t {
  bespoke,
  string,
  boolean,
  whole_percent,  // From 0 to 100.
};

// How an update changes the member.
enum class Patch : std::uint8_t {
  bespoke,  // By a step of its own, or not at all.
  flag,     // A boolean, which replaces the member of a kind that has it.
};

struct MemberRule {
  Paste paste = Paste::skip;
  Domain domain = Domain::bespoke;
  Patch patch = Patch::bespoke;
  std::string_view fault;  // What a request outside the domain is told; when empty, the domain's words after the key.
  constexpr bool operator==(const MemberRule&) const = default;
};

}  // namespace korvelin
