// Undo, redo and batches.
#include <fmt/format.h>

#include "operations/call.h"
#include "operations/deck/handlers.h"
#include "operations/deck/step_refs.h"
#include "operations/table.h"

namespace korvelin {
namespace {

// The deck goes into the answer beside the history state, because a step may change any part of
// it; history_state answers the state alone.
Result<Answer> history_step(Document& document, Direction direction) {
  TRY(document.history_step(direction));
  return Answer("history", document.history_state()).with_deck(document.deck());
}

std::unexpected<Refusal> refuse_step(std::size_t index, std::string_view why) {
  return fail(Refusal{.code = Code::invalid_params, .message = fmt::format("step {}: {}", index, why), .step = index});
}

// history_batch runs this over the whole list before the first step, so an unknown operation in
// step 5 is refused before step 0 changes anything. run_step dereferences the op string without a
// check of its own and relies on this pass.
Result<> check_batchable(std::size_t index, Param op) {
  const OperationEntry* operation = find_operation(op.string().value_or(""));
  if (!operation || !operation->flags.batchable) return refuse_step(index, js_string(op) + " cannot go into a batch");
  return {};
}

Result<> run_step(Document& document, std::size_t index, Param step, StepAnswers& answers) {
  const json::Value no_params = json::Object();
  const auto params = answers.resolve_step_refs(step["params"].present() ? step["params"].value() : no_params);
  if (!params) return refuse_step(index, params.error());
  Result<Answer> answer = dispatch(document, *step["op"].string(), *params);
  // The index is added to the operation's own refusal, which keeps its code and message;
  // refuse_step would turn it into invalid_params.
  if (!answer) answer.error().step = index;
  // Only a successful answer is added, and a refusal ends the loop in history_batch, so an
  // answer's place in the list equals its step's index, which the references count on.
  answers.add(TRY(std::move(answer)));
  return {};
}

}  // namespace

Result<Answer> history_undo(Document& document, const Params&) { return history_step(document, Direction::undo); }

Result<Answer> history_redo(Document& document, const Params&) { return history_step(document, Direction::redo); }

Result<Answer> history_state(Document& document, const Params&) { return Answer("history", document.history_state()); }

Result<Answer> history_batch(Document& document, const Params& params) {
  const auto steps =
      TRY(params["steps"].list().where(not_empty).required("steps must be a non-empty array of { op, params }"));
  for (std::size_t index = 0; index < steps.size(); ++index) TRY(check_batchable(index, steps[index]["op"]));
  StepAnswers answers;
  TRY(document.commit_batch([&]() -> Result<> {
    for (std::size_t index = 0; index < steps.size(); ++index) TRY(run_step(document, index, steps[index], answers));
    return {};
  }));
  return Answer("answers", std::move(answers).take()).with("history", document.history_state());
}

}  // namespace korvelin
