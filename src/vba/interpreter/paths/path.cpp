/*
 * Holds the state of one path while handlers move it along. evaluate turns the written segments
 * into steps and then finds the root; continue_from replaces the root and counts steps as taken,
 * and finish stores the result. Taken steps stay in the vector behind an offset, so text and
 * object_path describe what is left, starting at the current root.
 */
#include "vba/interpreter/paths/path.h"

#include <fmt/format.h>

#include <utility>

#include "vba/interpreter/execution/operands.h"

namespace korvelin::vba {

Fallible<void> Path::evaluate(const IrPath& written) {
  steps_.reserve(written.size());
  for (const auto& segment : std::span(written).subspan(1)) {
    auto arguments = TRY(evaluate_arguments(frame, segment.arguments));
    append({segment.kind, &segment.word, std::move(arguments)});
  }
  // The root comes last because find_root looks at the first step to tell a recursive call from a
  // read of the function's result.
  return find_root(written.front());
}

Fallible<void> Path::find_root(const PathSegment& root) {
  if (root.kind == PathSegment::Kind::root_value) {
    // A temporary that was read from a variable leads back to that variable, so a change made
    // through the path reaches it. Without a source the value goes into the path's own slot.
    if (const auto* source = frame.source_of(root.value)) {
      place_ = *source;
      root_ = TRY(read_place(place_));
    } else {
      continue_from(TRY(evaluate_operand(frame, root.value)), root_label::value, 0);
    }
    return {};
  }
  label_ = root.word.text;
  const auto name = root.value.index;
  const auto variable = TRY(read_variable(frame, name));
  // A function's own name is its result, unless it is followed by the arguments of a recursive call.
  const bool is_procedure =
      name == own_name_slot && (!variable.slot->bound || (index_at(0) && frame.procedure.arity() > 0));
  // In `Function F(n)`, `F(2)` is a call, while a bare `F` reads the result once its slot is
  // bound. Without parameters, `F(0)` indexes the result.
  if (!variable || is_procedure) {
    symbol_ = &frame.symbol(name);
  } else {
    place_ = variable.place();
    root_ = &variable.slot->value;
  }
  return {};
}

void Path::append_final_call(CallArguments arguments) {
  if (arguments.count() > 0) append({PathSegment::Kind::index, nullptr, std::move(arguments), true});
}

Step* Path::index_at(std::size_t offset) {
  return offset < steps().size() && steps()[offset].is_index() ? &steps()[offset] : nullptr;
}

CallArguments Path::take_arguments(std::size_t offset) {
  auto* list = index_at(offset);
  return list ? std::move(list->arguments) : CallArguments{};
}

Arguments Path::values_at(std::size_t offset) {
  const auto* list = index_at(offset);
  return list ? list->arguments.values : Arguments{};
}

Progress Path::continue_from(Variant value, std::string_view label, std::size_t steps_taken) {
  own_slot_.bind(std::move(value));
  place_ = {&own_slot_, &own_type_};
  root_ = &own_slot_.value;
  symbol_ = nullptr;
  label_ = label;
  taken_ += steps_taken;
  return Progress::advanced;
}

Advance Path::continue_from(const Variable& variable, std::size_t steps_taken) {
  continue_from(Variant(), root_label::value, steps_taken);
  // `Set x = y` on an `As New` variable needs no instance first, but `x.Name = y` does, because a
  // step is still left.
  if (!assigned || !steps().empty()) TRY(instantiate_if_new(frame, variable));
  place_ = variable.place();
  root_ = &variable.slot->value;
  return Progress::advanced;
}

Progress Path::continue_or_finish(Variant value, std::string_view label, std::size_t steps_taken) {
  return steps_taken < steps().size() ? continue_from(std::move(value), label, steps_taken) : finish(std::move(value));
}

Progress Path::finish(Variant value) {
  result = std::move(value);
  return Progress::finished;
}

std::string Path::text() const {
  std::string text(label_);
  for (const auto& step : std::span(steps_).subspan(taken_)) {
    if (!step.is_index()) {
      text += (step.is_member() ? "." : "!") + step.word->text;
    } else if (!step.is_final_call) {
      text += fmt::format("({})", step.written_count);
    }
  }
  return text;
}

ObjectPath Path::object_path() const {
  const bool has_value = root_ && (root_->is_object() || label_ == root_label::value);
  // An object root is described by its value, and a variable that holds a string by its name.
  ObjectPath path{has_value ? PathStep::root_value(*root_) : PathStep::root(std::string(label_))};
  for (const auto& step : std::span(steps_).subspan(taken_)) {
    if (!step.is_index()) {
      path.push_back(step.is_member() ? PathStep::member(step.word->text) : PathStep::bang(step.word->text));
      continue;
    }
    const auto& arguments = step.arguments;
    // `f(1, x:=2)` becomes a call with 1 and then a named call with x. A list of named arguments
    // alone gets no empty call before it.
    if (!arguments.values.empty() || arguments.named.empty()) path.push_back(PathStep::call(arguments.values));
    if (arguments.named.empty()) continue;
    auto& named = path.emplace_back(PathStep::named_call({})).named;
    for (const auto& [written, value] : arguments.named) named.push_back({written->name.text, value});
  }
  // append_final_call adds no step for `()`, so the empty call is put in here.
  if (empty_final_call) path.push_back(PathStep::call({}));
  return path;
}

RunFailure Path::pending(std::string_view problem) const { return feature_pending(std::string(problem) + text()); }

}  // namespace korvelin::vba
