/*
 * Renders an object path as readable text and splits trailing named arguments from it. Rendering
 * appends step by step to one string, whose size so far decides whether further values are written
 * out.
 */
#include "vba/runtime/sandbox/object_path.h"

#include <string_view>

namespace korvelin::vba {
namespace {

// Values are shared, so a path can hold one huge text any number of times.
constexpr std::size_t max_path_text = std::size_t{1} << 20;

// The size is tested before appending, so the value that crosses the limit is still written whole.
void append_value(std::string& text, const Variant& value) {
  text += text.size() < max_path_text ? value.describe() : "…";
}

// The separator is empty once, then a comma, and carries over from positional to named arguments:
// (1, Name:=2).
void append_arguments(std::string& text, const PathStep& step) {
  std::string_view separator;
  text += '(';
  for (const Variant& argument : step.arguments) append_value(text.append(std::exchange(separator, ", ")), argument);
  for (const auto& [name, value] : step.named) {
    append_value(text.append(std::exchange(separator, ", ")).append(name).append(":="), value);
  }
  text += ')';
}

void append_step(std::string& text, const PathStep& step) {
  if (step.kind == StepKind::value) return append_value(text, step.value);
  if (step.kind == StepKind::arguments || step.kind == StepKind::named_arguments) return append_arguments(text, step);
  if (step.kind != StepKind::root_name) text += step.kind == StepKind::member ? '.' : '!';
  text += step.name;
}

}  // namespace

std::string render_object_path(PathView path) {
  std::string text;
  for (const PathStep& step : path) append_step(text, step);
  return text;
}

// Both results are views into the path, which must outlive them.
SplitCall split_call_arguments(PathView path) {
  if (path.empty() || path.back().kind != StepKind::named_arguments) return {path};
  return {path.first(path.size() - 1), path.back().named};
}

}  // namespace korvelin::vba
