/*
 * Runs an operation on a document inside a transaction and completes its answer with the change,
 * the revision and, if asked, a quality report or a preview. A null entry stands for an unknown
 * name and travels as far as the handler step, which refuses it. Dispatching runs that step alone,
 * without transaction, request or options.
 */
#include "operations/call.h"

#include <fmt/format.h>

#include "operations/quality.h"

namespace korvelin {
namespace {

Result<CallOptions> read_options(const OperationEntry* operation, const Params& params) {
  CallOptions options;
  if (!operation) return options;
  // An option that the operation does not accept keeps its default unread, so even a value of the
  // wrong type raises no error here.
  const CallOptions accepted = operation->flags.accepts;
  if (accepted.check) options.check = TRY(params["check"].boolean().or_default(false, "check must be a boolean"));
  if (accepted.preview) {
    options.preview = TRY(params["preview"].boolean().or_default(false, "preview must be a boolean"));
  }
  return options;
}

// The answer of a batch that has been taken back says what would change, and where the document really stands.
void mark_as_proposal(Answer& answer, const Document& document) {
  if (answer.changed) answer.set("proposed", *std::exchange(answer.changed, std::nullopt));
  answer.rev = document.rev();
  answer.set("history", document.history_state());
}

Result<Answer> run_handler(Document& document, const OperationEntry* operation, std::string_view name,
                           const Params& params) {
  // Must come first, since the checks below read through the pointer.
  if (!operation) return refuse(Code::unknown_operation, fmt::format("operation {} is not in the contract", name));
  if (!document.has_deck() && operation->flags.needs_deck) return refuse(Code::no_deck, "open or create a deck first");
  if (!operation->handler) {
    return refuse(Code::operation_not_implemented,
                  fmt::format("operation {} has no branch in the core document", name));
  }
  return operation->handler(document, params);
}

}  // namespace

Result<Answer> call(Document& document, std::string_view name, const Params& params) {
  return call(document, find_operation(name), name, params);
}

Result<Answer> call(Document& document, const OperationEntry* operation, std::string_view name, const Params& params) {
  // Read before the transaction begins, so a malformed option fails with the document untouched.
  const CallOptions options = TRY(read_options(operation, params));
  Transaction transaction(document);
  document.begin_request();
  Answer answer = TRY(run_handler(document, operation, name, params));
  answer.changed = document.end_request();
  answer.rev = document.rev();
  if (answer.deck) answer.deck->slide_revisions = document.slide_revisions();
  // Has to precede the rollback, as it judges the deck with the change still in it.
  if (options.check) answer.set("quality", quality_report(document.deck(), answer.changed));
  if (options.preview) {
    // The answer may borrow the document's deck, so it takes its copy before the rollback changes
    // that deck.
    answer.keep_deck();
    transaction.roll_back();
    answer.set("preview", true);
    // The entry cannot be null here, because read_options leaves preview false without one.
    if (operation->flags.proposes) mark_as_proposal(answer, document);
  }
  transaction.commit();
  return answer;
}

Result<Answer> dispatch(Document& document, std::string_view name, const Params& params) {
  return run_handler(document, find_operation(name), name, params);
}

Result<Answer> opened_deck_answer(Document& document) { return call(document, "deck_snapshot", Params()); }

}  // namespace korvelin
