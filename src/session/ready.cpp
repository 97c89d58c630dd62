#include "session/ready.h"

#include <utility>

#include "operations/table.h"

namespace korvelin {
namespace {

json::Object describe(const OperationEntry& operation) {
  return {{"name", operation.name},
          {"kind", operation.flags.writes ? "write" : "read"},
          {"expectsRevision", operation.flags.writes},
          {"replicable", operation.flags.replicable},
          {"batchable", operation.flags.batchable}};
}

}  // namespace

json::Writer session_ready(const Session& session) {
  json::Array descriptors;
  json::Array names;
  for (const OperationEntry& operation : operation_table()) {
    descriptors.emplace_back(describe(operation));
    names.emplace_back(operation.name);
  }
  json::Object message{{"kind", "slides_session_ready"},
                       {"protocol", "jsonl-stdio"},
                       {"operations", std::move(descriptors)},
                       {"implemented", std::move(names)},
                       {"refusalCodes", json::to_array(refusal_codes())}};
  if (session.document_key) message["documentKey"] = *session.document_key;

  json::Writer out;
  out.value(std::move(message));
  return out;
}

}  // namespace korvelin
