// The operations of the protocol.
#pragma once

#include <span>
#include <string_view>

#include "operations/handler.h"
#include "operations/text_edit.h"

namespace korvelin {

// The options that a request may give besides the operation's own parameters.
struct CallOptions {
  bool check = false;    // "check": the answer carries a quality report of what changed.
  bool preview = false;  // "preview": the answer says what would change, and the document stays as it was.
};

struct OperationFlags {
  bool writes = false;      // It may change the deck, and accepts an expected revision.
  bool replicable = false;  // Only told to the host.
  bool batchable = false;
  bool needs_deck = true;
  bool replaces_deck = false;  // Once it has succeeded, and was no preview, the session starts over with the new deck.
  bool rebases = true;         // A stale request runs on the current deck; otherwise it is refused as stale.
  CallOptions accepts{};
  bool proposes = false;  // A preview answers what would change as "proposed", with the document's own history.
};

struct OperationEntry {
  std::string_view name;
  OperationFlags flags;
  Handler* handler;                     // Null for those that only the session can serve.
  const TextEdit* text_edit = nullptr;  // For those that type, and whose stale requests are merged into newer text.
};

// In the order of the ready message.
std::span<const OperationEntry> operation_table();

const OperationEntry* find_operation(std::string_view name);

}  // namespace korvelin
