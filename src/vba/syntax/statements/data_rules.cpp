// The statements on files and arrays, and RaiseEvent. Of the file statements only sequential output is run.
#include <utility>

#include "vba/syntax/expression_parser.h"
#include "vba/syntax/statements/statement_rules.h"

namespace korvelin::vba::rules {
namespace {

// channel = [ "#" ] expression
Parsed<ExprPtr> channel(TokenCursor& cursor) {
  // The mark is optional and leaves no trace, so `Close #1` and `Close 1` give the same tree.
  cursor.eat_punct("#");
  return parse_expression(cursor);
}

PrintSeparator print_separator(TokenCursor& cursor) {
  if (cursor.eat_punct(";")) return PrintSeparator::semicolon;
  return cursor.eat_punct(",") ? PrintSeparator::comma : PrintSeparator::none;
}

}  // namespace

// "Open" expression "For" ( "Output" | "Append" ) "As" channel
Outcome open(TokenCursor& cursor) {
  stmt::Open open;
  open.path = TRY(parse_expression(cursor));
  TRY(cursor.expect_keyword("For"));
  if (cursor.eat_word("Append")) {
    open.mode = FileMode::append;
  } else if (!cursor.eat_word("Output")) {
    // `Open p For Input As #1` is well formed but not run, so it is reported as unsupported.
    // Without an As further on, the statement is an error in itself.
    if (cursor.statement_has_keyword("As")) return unsupported(cursor, "Open");
    return fail(ParseError("expected `As` in an Open statement"));
  }
  if (!cursor.eat_keyword("As")) return unsupported(cursor, "Open");
  open.channel = TRY(channel(cursor));
  // Anything after the channel, such as `Len = 128`, makes the whole statement unsupported, so
  // that it is not run with that part ignored.
  if (!cursor.at_statement_end()) return unsupported(cursor, "Open");
  return Stmt{std::move(open)};
}

// "Close" [ channel { "," channel } ]
Outcome close(TokenCursor& cursor) {
  stmt::Close close;
  // A bare Close skips the loop and leaves the list empty, which is the form that closes all
  // files.
  while (!cursor.at_statement_end()) {
    close.channels.push_back(TRY(channel(cursor)));
    if (!cursor.eat_punct(",")) break;
  }
  return Stmt{std::move(close)};
}

// "Print" "#" expression "," { expression [ ";" | "," ] }
Outcome print(TokenCursor& cursor) {
  if (!cursor.eat_punct("#")) return unsupported(cursor, "Print");
  stmt::PrintToFile print;
  print.channel = TRY(parse_expression(cursor));
  TRY(cursor.expect_punct(","));
  // In `Print #1, a; b` the first item carries a semicolon and the second none, which ends the
  // loop. A trailing `;` stays with the last item, and `Print #1,` has no items.
  while (!cursor.at_statement_end()) {
    auto& item = print.items.emplace_back();
    item.value = TRY(parse_expression(cursor));
    item.separator = print_separator(cursor);
    if (item.separator == PrintSeparator::none) break;
  }
  return Stmt{std::move(print)};
}

// "ReDim" [ "Preserve" ] item { "," item }, where item = identifier { "." name } bound_list as_clause
Outcome redim(TokenCursor& cursor) {
  stmt::ReDim redim;
  redim.preserve = cursor.eat_keyword("Preserve");
  do {
    auto& item = redim.items.emplace_back();
    item.name = TRY(cursor.expect_identifier());
    // For `record.items` the part after the first dot is joined back on, so the path is stored as
    // one string.
    if (cursor.eat_punct(".")) item.name += '.' + TRY(cursor.parse_dotted_name());
    if (!cursor.peek_punct("(")) return unsupported(cursor, "ReDim without a bound list");
    item.bounds = TRY(bound_list(cursor));
    // An empty list is legal in a Dim but gives a ReDim no size to allocate.
    if (item.bounds->empty()) return unsupported(cursor, "ReDim with an empty bound list");
    item.type = TRY(as_clause(cursor));
  } while (cursor.eat_punct(","));
  return Stmt{std::move(redim)};
}

// "Erase" identifier { "," identifier }
Outcome erase(TokenCursor& cursor) {
  stmt::Erase erase;
  do {
    erase.names.push_back(TRY(cursor.expect_identifier()));
    // The name alone was read, so `Erase a(1)` and `Erase r.items` are caught by the token that
    // follows it.
    if (cursor.peek_punct("(")) return unsupported(cursor, "Erase of an indexed element");
    if (cursor.peek_punct(".")) return unsupported(cursor, "Erase of a member path");
  } while (cursor.eat_punct(","));
  return Stmt{std::move(erase)};
}

// "RaiseEvent" identifier [ "(" argument_list ]
Outcome raise_event(TokenCursor& cursor) {
  TRY(cursor.expect_identifier());
  // The arguments are parsed to find syntax errors and then dropped, as the node has no fields.
  if (cursor.eat_punct("(")) TRY(parse_argument_list(cursor));
  return Stmt{stmt::RaiseEvent{}};
}

}  // namespace korvelin::vba::rules
