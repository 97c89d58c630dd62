// The grammar rules that the statement parser chooses among. Each begins after the keyword that selects it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vba/syntax/statements/statement_parser.h"

namespace korvelin::vba::rules {

using Outcome = Parsed<ParsedStatement>;

// Skips the rest of the statement and keeps only the name of its construct.
Outcome unsupported(TokenCursor& cursor, std::string_view construct);
// The same for a statement whose first keyword alone rules it out; none for any other.
std::optional<Outcome> unsupported_keyword(TokenCursor& cursor);
// A number of digits only, as a label.
std::optional<std::string> line_number(TokenCursor& cursor);

// item { "," item }
template <class T>
Parsed<std::vector<T>> comma_list(TokenCursor& cursor, Parsed<T> (*parse_item)(TokenCursor&)) {
  std::vector<T> items;
  do items.push_back(TRY(parse_item(cursor)));
  while (cursor.eat_punct(","));
  return items;
}

Parsed<std::optional<TypeSpec>> as_clause(TokenCursor& cursor);
Parsed<std::vector<ArrayBound>> bound_list(TokenCursor& cursor);

bool begins_declaration(const Token& token);
// Begins on the first keyword, which `begins_declaration` accepts.
Outcome declaration(TokenCursor& cursor);
Outcome option(TokenCursor& cursor);
Outcome attribute(TokenCursor& cursor);
Outcome implements(TokenCursor& cursor);

Outcome if_statement(TokenCursor& cursor, int open_blocks);
Outcome else_if(TokenCursor& cursor);
Outcome else_line(TokenCursor& cursor);
Outcome select(TokenCursor& cursor);
Outcome case_line(TokenCursor& cursor);
Outcome for_loop(TokenCursor& cursor);
Outcome next(TokenCursor& cursor);
Outcome do_loop(TokenCursor& cursor);
Outcome loop(TokenCursor& cursor);
Outcome while_loop(TokenCursor& cursor);
Outcome wend(TokenCursor& cursor);
Outcome with(TokenCursor& cursor);
Outcome end(TokenCursor& cursor);
Outcome exit(TokenCursor& cursor);
Outcome go_to(TokenCursor& cursor);
Outcome on(TokenCursor& cursor);
Outcome resume(TokenCursor& cursor);

Outcome open(TokenCursor& cursor);
Outcome close(TokenCursor& cursor);
Outcome print(TokenCursor& cursor);
Outcome redim(TokenCursor& cursor);
Outcome erase(TokenCursor& cursor);
Outcome raise_event(TokenCursor& cursor);

}  // namespace korvelin::vba::rules
