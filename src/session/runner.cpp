/*
 * Checks a request against the revision its host expected, then runs it, and records what it
 * changed. `run_request` sends the request through `revision_gate`, which lets it pass, refuses it
 * or finds it stale. A stale one first has its text edit merged if possible, then runs inside the
 * transaction of `rebase`, which commits only what may stand. The touch index and the text history
 * are read before the request's own change is recorded in them, or it would conflict with itself.
 */
#include "session/runner.h"

#include <fmt/core.h>

#include <cstdint>

#include "operations/table.h"
#include "session/executor.h"

namespace korvelin {
namespace {

// `stale` is an older revision whose operation may be rebased; other mismatches end as refusals.
enum class Freshness : std::uint8_t { current, stale };

// `why` follows the expected revision directly, so callers begin it with a comma.
std::unexpected<Refusal> refuse_stale(Revision rev, Revision expected, std::string_view why = {}) {
  return fail(
      Refusal{.code = Code::stale_revision,
              .message = fmt::format("the document is at revision {}, the request expected {}{}", rev, expected, why),
              .rev = rev});
}

Result<Freshness> revision_gate(const Document& document, const OperationEntry* operation, std::string_view name,
                                Revision expected) {
  // An unknown operation, or a session without a deck, passes here and is left to
  // `execute_operation`.
  if (!operation || !document.has_deck()) return Freshness::current;
  if (!operation->flags.writes) {
    return refuse(Code::invalid_params,
                  fmt::format("expectedRevision: operation {} does not write the document", name));
  }
  if (expected == document.rev()) return Freshness::current;
  // At revision 7, an expected 9 is refused outright, while an expected 5 goes on if the operation
  // rebases.
  if (expected > document.rev() || !operation->flags.rebases) return refuse_stale(document.rev(), expected);
  return Freshness::stale;
}

// The request runs on the current deck, and stands if its text edit was merged or nothing it touches has changed since.
Result<Answer> rebase(Session& session, const OperationEntry* operation, std::string_view name, const Params& params,
                      Revision expected, bool merged) {
  // Read before the operation runs, so that a refusal names the revision before the attempt.
  const Revision rev = session.document.rev();
  Transaction transaction(session.document);
  auto answer = execute_operation(session, operation, name, params);
  if (!answer) {
    const Refusal& refusal = answer.error();
    return refuse_stale(
        rev, expected,
        fmt::format(", and on the current document it was refused: {}: {}", name_of(refusal.code), refusal.message));
  }
  if (answer->changed) {
    // A merged edit skips the index, which would report its element as changed since, though the
    // merge has already allowed for that.
    if (!merged && session.touch_index.conflicts(*answer->changed, expected)) {
      return refuse_stale(rev, expected, ", and what it touches was changed since");
    }
    answer->set("rebased", true);
  }
  transaction.commit();
  return answer;
}

}  // namespace

Result<Answer> run_request(Session& session, std::string_view name, const Params& params,
                           std::optional<Revision> expected) {
  const OperationEntry* operation = find_operation(name);
  const TextEdit* text_edit = operation ? operation->text_edit : nullptr;
  const Freshness freshness =
      expected ? TRY(revision_gate(session.document, operation, name, *expected)) : Freshness::current;
  const bool stale = freshness == Freshness::stale;
  const auto merged = stale ? session.text_history.merge_text(text_edit, params, *expected) : std::nullopt;
  // The history must be told of the parameters that ran, since a merge may have moved the position
  // typed at.
  const Params sent = merged ? Params(*merged) : params;
  auto answer = stale ? rebase(session, operation, name, sent, *expected, merged.has_value())
                      : execute_operation(session, operation, name, sent);
  if (answer && answer->changed) {
    session.touch_index.record(*answer->changed, session.document.rev());
    session.text_history.record_text_versions(*answer->changed, session.document.rev(),
                                              TextHistory::typed_by(text_edit, sent));
  }
  return answer;
}

}  // namespace korvelin
