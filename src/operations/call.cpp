#include "operations/call.h"

#include <fmt/format.h>

#include "operations/quality.h"
#include "operations/table.h"

namespace korvelin {
namespace {

constexpr std::string_view new_deck_operation = "deck_new";
constexpr std::string_view batch_operation = "history_batch";

struct CallOptions {
  bool check = false;
  bool preview = false;
};

Result<CallOptions> read_options(std::string_view name, const Params& params) {
  CallOptions options;
  if (name == batch_operation)
    options.check = TRY(params["check"].boolean().or_default(false, "check must be a boolean"));
  if (name == batch_operation || name == new_deck_operation) {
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

}  // namespace

Result<Answer> call(Document& document, std::string_view name, const Params& params) {
  const CallOptions options = TRY(read_options(name, params));
  Transaction transaction(document);
  document.begin_request();
  Answer answer = TRY(dispatch(document, name, params));
  answer.changed = document.end_request();
  answer.rev = document.rev();
  if (answer.deck) answer.deck->slide_revisions = document.slide_revisions();
  if (options.check) answer.set("quality", quality_report(document.deck(), answer.changed));
  if (options.preview) {
    transaction.roll_back();
    answer.set("preview", true);
    if (name == batch_operation) mark_as_proposal(answer, document);
  }
  transaction.commit();
  return answer;
}

Result<Answer> dispatch(Document& document, std::string_view name, const Params& params) {
  const OperationEntry* operation = find_operation(name);
  if (!operation) return refuse(Code::unknown_operation, fmt::format("operation {} is not in the contract", name));
  if (!document.has_deck() && name != new_deck_operation) return refuse(Code::no_deck, "open or create a deck first");
  if (!operation->handler) {
    return refuse(Code::operation_not_implemented,
                  fmt::format("operation {} has no branch in the core document", name));
  }
  return operation->handler(document, params);
}

}  // namespace korvelin
