// References by which a step of a batch uses what an earlier step answered: {"$ref": "0.slide.id"}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/answer.h"
#include "support/limits.h"

namespace korvelin {

// How much JSON text the references of one batch may stand for. A step can double what the step before it answered, so
// without a limit a few dozen steps would exhaust memory.
inline constexpr std::size_t max_referenced_bytes = 16 * limits::mebibyte;

class StepAnswers {
 public:
  void add(Answer answer);
  std::vector<Answer> take() && { return std::move(answers_); }

  // The parameters with every reference, at any depth, replaced by the value that it names.
  Result<json::Value, std::string> resolve_step_refs(const json::Value& params);

 private:
  Result<json::Value, std::string> follow(std::string_view reference);

  std::vector<Answer> answers_;
  std::vector<std::optional<json::Value>> trees_;  // Made only of the answers that are referred to.
  std::size_t referenced_bytes_ = 0;
};

}  // namespace korvelin
