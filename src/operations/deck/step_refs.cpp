/*
 * Replaces references in a step's parameters with values from the answers of earlier steps. The
 * parameters are walked recursively, and each reference found is followed by a dotted path: first
 * the step's number, then member names or array places. Answers have to be added in step order,
 * because the number is an index into them. A running total of referenced bytes spans all calls on
 * one object, so one object serves one batch.
 */
#include "operations/deck/step_refs.h"

#include <fmt/format.h>

#include <span>

#include "json/writer.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin {
namespace {

// On an array the name has to be an index within range, so "slides.0.id" takes the first slide;
// anything else gives null.
const json::Value* item_or_member(const json::Value& value, std::string_view name) {
  if (!value.is_array()) return value.find(name);
  const auto index = parse_integer<std::size_t>(name);
  return index && *index < value.items().size() ? &value.items()[*index] : nullptr;
}

}  // namespace

void StepAnswers::add(Answer answer) {
  answers_.push_back(std::move(answer).as_step());
  // An empty slot keeps trees_ as long as answers_, so one index fits both.
  trees_.emplace_back();
}

Result<json::Value, std::string> StepAnswers::resolve_step_refs(const json::Value& params) {
  if (params.is_array()) {
    json::Array items;
    for (const json::Value& item : params.items()) items.push_back(TRY(resolve_step_refs(item)));
    return json::Value(std::move(items));
  }
  const json::Object* object = params.as_object();
  if (!object) return params;
  // Only an object whose sole member is a string $ref counts as a reference; with a second member
  // beside it, it is copied like any other object.
  if (const auto reference = params["$ref"].as_string(); reference && object->size() == 1) return follow(*reference);
  json::Object members;
  for (const auto& [key, value] : *object) members[key] = TRY(resolve_step_refs(value));
  return json::Value(std::move(members));
}

Result<json::Value, std::string> StepAnswers::follow(std::string_view reference) {
  const std::vector<std::string_view> path = split(reference, '.');
  const auto step = parse_integer<std::size_t>(path.front());
  if (!step || *step >= answers_.size()) {
    return fail(fmt::format("$ref {} names a step that has not run before this one", reference));
  }
  // The tree is built at the first reference to a step and reused by later ones.
  if (!trees_[*step]) trees_[*step].emplace(answers_[*step].to_value());
  const json::Value* value = &*trees_[*step];
  for (const std::string_view name : std::span(path).subspan(1)) {
    value = item_or_member(*value, name);
    if (!value) return fail(fmt::format("$ref {} is empty in the answer of step {}", reference, *step));
  }
  // Each use is counted again: a value of 10 MiB passes once, and its second use makes 20 and is
  // refused.
  referenced_bytes_ += json::to_text(*value).size();
  if (referenced_bytes_ > max_referenced_bytes) {
    return fail(fmt::format("$ref {} takes the batch past {} referenced bytes", reference, max_referenced_bytes));
  }
  return *value;
}

}  // namespace korvelin
