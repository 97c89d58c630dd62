// Parses one statement. A block arrives piece by piece: its header, its clauses and its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "vba/syntax/statement.h"
#include "vba/syntax/tokens/token_cursor.h"

namespace korvelin::vba {

enum class BlockKind : std::uint8_t {
  if_block,
  select,
  for_loop,
  do_loop,
  while_loop,
  with,
  sub,
  function,
  property,
  enumeration,
  type,
};

// The header of a block; the statement's bodies are still empty.
struct BlockStart {
  BlockKind kind;
  Stmt statement;
};

// ElseIf, or Else when there is no condition.
struct ElseLine {
  ExprPtr condition;
};

// Case, or Case Else when there are no clauses.
struct CaseLine {
  std::vector<CaseClause> clauses;
};

struct BlockEnd {
  BlockKind kind;
  std::size_t count = 1;  // `Next j, i` ends two loops.
  LoopTest test{};
};

using ParsedStatement = std::variant<Stmt, BlockStart, ElseLine, CaseLine, BlockEnd>;

// Labels are left to `parse_label`. `open_blocks` is how many blocks enclose the statement.
Parsed<ParsedStatement> parse_statement(TokenCursor& cursor, int open_blocks);

// The line number, or the name before a colon, with which a logical line begins.
std::optional<stmt::Label> parse_label(TokenCursor& cursor);

}  // namespace korvelin::vba
