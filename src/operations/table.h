// The operations of the protocol.
#pragma once

#include <span>
#include <string_view>

#include "operations/handler.h"

namespace korvelin {

struct OperationFlags {
  bool writes = false;      // It may change the deck, and accepts an expected revision.
  bool replicable = false;  // Only told to the host.
  bool batchable = false;
};

struct OperationEntry {
  std::string_view name;
  OperationFlags flags;
  Handler* handler;  // Null for those that only the session can serve.
};

// In the order of the ready message.
std::span<const OperationEntry> operation_table();

const OperationEntry* find_operation(std::string_view name);

}  // namespace korvelin
