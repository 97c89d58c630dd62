// How the interpreter names an object or a member on the host's side.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

struct NamedArgument {
  std::string name{};
  Variant value{};
};

enum class StepKind : std::uint8_t { root_name, value, member, bang, arguments, named_arguments };

// Each kind uses one of the fields.
struct PathStep {
  StepKind kind = StepKind::root_name;
  std::string name{};
  Variant value{};
  std::vector<Variant> arguments{};
  std::vector<NamedArgument> named{};

  static PathStep root(std::string name) { return {.kind = StepKind::root_name, .name = std::move(name)}; }
  static PathStep root_value(Variant value) { return {.kind = StepKind::value, .value = std::move(value)}; }
  static PathStep member(std::string name) { return {.kind = StepKind::member, .name = std::move(name)}; }
  static PathStep bang(std::string name) { return {.kind = StepKind::bang, .name = std::move(name)}; }
  static PathStep call(std::vector<Variant> values) {
    return {.kind = StepKind::arguments, .arguments = std::move(values)};
  }
  static PathStep named_call(std::vector<NamedArgument> values) {
    return {.kind = StepKind::named_arguments, .named = std::move(values)};
  }
};

using ObjectPath = std::vector<PathStep>;
using PathView = std::span<const PathStep>;

// The path as source text, with values in their diagnostic form. Those after the first mebibyte are left out.
std::string render_object_path(PathView path);

struct SplitCall {
  PathView path{};
  std::span<const NamedArgument> named{};
};

// Takes a last step of named arguments off the path.
SplitCall split_call_arguments(PathView path);

}  // namespace korvelin::vba
