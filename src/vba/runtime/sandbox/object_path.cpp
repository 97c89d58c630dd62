#include "vba/runtime/sandbox/object_path.h"

#include "support/text.h"

namespace korvelin::vba {
namespace {

std::string render_arguments(const PathStep& step) {
  std::vector<std::string> texts;
  for (const Variant& argument : step.arguments) texts.push_back(argument.describe());
  for (const auto& [name, value] : step.named) texts.push_back(name + ":=" + value.describe());
  return concat({"(", join(texts, ", "), ")"});
}

std::string render_step(const PathStep& step) {
  switch (step.kind) {
    case StepKind::root_name:
      return step.name;
    case StepKind::value:
      return step.value.describe();
    case StepKind::member:
      return '.' + step.name;
    case StepKind::bang:
      return '!' + step.name;
    default:
      return render_arguments(step);
  }
}

}  // namespace

std::string render_object_path(PathView path) {
  std::string text;
  for (const PathStep& step : path) text += render_step(step);
  return text;
}

SplitCall split_call_arguments(PathView path) {
  if (path.empty() || path.back().kind != StepKind::named_arguments) return {path};
  return {path.first(path.size() - 1), path.back().named};
}

}  // namespace korvelin::vba
