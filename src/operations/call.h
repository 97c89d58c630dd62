// Running one operation on a document.
#pragma once

#include <string_view>

#include "operations/handler.h"
#include "operations/table.h"

namespace korvelin {

// Runs a request. Its answer carries the revision and what changed; a refusal or a preview leaves the document exactly
// as it was.
Result<Answer> call(Document& document, std::string_view name, const Params& params);
// The same for a request whose row has been looked up already: null if the name is in no row.
Result<Answer> call(Document& document, const OperationEntry* operation, std::string_view name, const Params& params);

// Only the operation's own handler, for a step of a request that is already running.
Result<Answer> dispatch(Document& document, std::string_view name, const Params& params);

// What opening a deck answers: its snapshot, with the warnings of the read.
Result<Answer> opened_deck_answer(Document& document);

}  // namespace korvelin
