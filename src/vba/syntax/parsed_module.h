// What the parser makes of one module. Its tokens point into the source text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vba/syntax/statement.h"
#include "vba/syntax/tokens/token.h"

namespace korvelin::vba {

struct LineStatus {
  // In rising order of strength: a line keeps its first status of the strongest kind.
  enum class Kind : std::uint8_t { plain, skipped, unsupported, error };

  Kind kind = Kind::plain;
  std::string text;
};

// The logical lines of a procedure, both ends included.
struct ProcedureSpan {
  std::string name;
  std::size_t first_line = 0;
  std::size_t last_line = 0;
};

// A member written after a dot that has no object before it, outside every With block.
struct UnqualifiedMember {
  Token name;
  std::size_t line = 0;
};

struct ParsedModule {
  StmtList statements;
  std::vector<LogicalLine> lines;
  std::vector<LineStatus> line_statuses;  // One for each of `lines`.
  std::vector<ProcedureSpan> procedure_spans;
  std::vector<UnqualifiedMember> unqualified_members;
};

}  // namespace korvelin::vba
