#include "vba/syntax/statements/statement_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "vba/syntax/expression_parser.h"
#include "vba/syntax/statements/statement_rules.h"

namespace korvelin::vba {
namespace {

using rules::Outcome;

constexpr std::string_view skipped_keywords[] = {"GoSub",   "LSet",    "RSet",   "Stop",    "Return", "AddressOf",
                                                 "DefBool", "DefByte", "DefCur", "DefDate", "DefDbl", "DefInt",
                                                 "DefLng",  "DefObj",  "DefSng", "DefStr",  "DefVar"};
constexpr std::string_view skipped_file_keywords[] = {"Write", "Input", "Get", "Put", "Seek", "Lock", "Unlock"};

std::optional<Outcome> skip_any_of(TokenCursor& cursor, std::span<const std::string_view> keywords) {
  for (const auto keyword : keywords) {
    if (cursor.peek_keyword(keyword)) return rules::unsupported(cursor, keyword);
  }
  return std::nullopt;
}

bool ends_call(const TokenCursor& cursor) { return cursor.at_statement_end() || cursor.peek_keyword("Else"); }

// assignment = target "=" expression
Outcome assignment(TokenCursor& cursor, ExprPtr target, bool is_set) {
  TRY(cursor.expect_punct("="));
  auto value = TRY(parse_expression(cursor));
  return Stmt{stmt::Assign{std::move(target), std::move(value), is_set}};
}

Outcome let(TokenCursor& cursor) { return assignment(cursor, TRY(parse_target(cursor)), false); }

Outcome set(TokenCursor& cursor) { return assignment(cursor, TRY(parse_target(cursor)), true); }

// "Call" target
Outcome explicit_call(TokenCursor& cursor) {
  auto callee = TRY(parse_target(cursor));
  return Stmt{stmt::Call{std::move(callee), {}, true}};
}

// callee [ argument { "," argument } ]
Outcome implicit_call(TokenCursor& cursor, ExprPtr callee) {
  std::vector<Argument> arguments;
  if (!ends_call(cursor)) arguments = TRY(rules::comma_list(cursor, parse_argument));
  return Stmt{stmt::Call{std::move(callee), std::move(arguments)}};
}

// "Debug" "." "Print" [ argument { ( "," | ";" ) argument } ]
Outcome debug_print(TokenCursor& cursor) {
  stmt::Call call;
  call.callee = std::make_unique<Expr>();
  call.callee->kind = ExprKind::member;
  call.callee->text = "Print";
  call.callee->operand = std::make_unique<Expr>();
  call.callee->operand->kind = ExprKind::name;
  call.callee->operand->text = "Debug";
  cursor.take();
  cursor.take();
  cursor.take();
  while (!ends_call(cursor)) {
    call.arguments.push_back(TRY(parse_argument(cursor)));
    if (!cursor.eat_punct(",") && !cursor.eat_punct(";")) break;
  }
  return Stmt{std::move(call)};
}

// A parenthesis after a blank opens the first argument, unless the statement only makes sense when it belongs to
// the target: `a (1) = 5`, `Foo (1, 2)`.
Outcome spaced_parenthesis(TokenCursor& cursor, TokenCursor from_start, ExprPtr callee) {
  auto target = parse_target(from_start);
  if (target && from_start.peek_punct("=")) return assignment(cursor = from_start, std::move(*target), false);
  auto call = implicit_call(cursor, std::move(callee));
  if (call || !target || !ends_call(from_start)) return call;
  return implicit_call(cursor = from_start, std::move(*target));
}

// simple_statement = debug_print | assignment | implicit_call
Outcome simple_statement(TokenCursor& cursor) {
  if (cursor.current().spells("Debug") && cursor.peek(1).spells(".") && cursor.peek(2).spells("Print")) {
    return debug_print(cursor);
  }
  const auto start = cursor;
  auto callee = TRY(parse_callee(cursor));
  if (cursor.peek_punct("=")) return assignment(cursor, std::move(callee), false);
  if (cursor.peek_punct("(")) return spaced_parenthesis(cursor, start, std::move(callee));
  return implicit_call(cursor, std::move(callee));
}

bool begins_statement_operand(const Token& token) {
  if (token.kind == TokenKind::statement_separator || token.kind == TokenKind::line_end) return false;
  return std::ranges::none_of(std::initializer_list<std::string_view>{"!", "(", ".", "=", ":="},
                              [&](std::string_view mark) { return token.is_punctuation(mark); });
}

// These statements begin with words that are not reserved, so a variable may bear the same name.
std::optional<std::string_view> unreserved_construct(const TokenCursor& cursor) {
  const auto& word = cursor.current();
  const auto& next = cursor.peek(1);
  if (word.spells("Line") && next.is_keyword("Input")) return "Line Input";
  if (word.spells("Name") && begins_statement_operand(next) && cursor.statement_has_keyword("As")) return "Name";
  if (word.spells("Error") && begins_statement_operand(next)) return "Error";
  if (word.spells("Width") && next.is_punctuation("#")) return "Width";
  return std::nullopt;
}

constexpr std::pair<std::string_view, Outcome (*)(TokenCursor&)> keyword_rules[] = {
    {"Set", set},
    {"Let", let},
    {"Call", explicit_call},
    {"Option", rules::option},
    {"Attribute", rules::attribute},
    {"Implements", rules::implements},
    {"ElseIf", rules::else_if},
    {"Else", rules::else_line},
    {"Select", rules::select},
    {"Case", rules::case_line},
    {"For", rules::for_loop},
    {"Next", rules::next},
    {"Do", rules::do_loop},
    {"Loop", rules::loop},
    {"While", rules::while_loop},
    {"Wend", rules::wend},
    {"With", rules::with},
    {"End", rules::end},
    {"Exit", rules::exit},
    {"GoTo", rules::go_to},
    {"On", rules::on},
    {"Resume", rules::resume},
    {"Open", rules::open},
    {"Close", rules::close},
    {"Print", rules::print},
    {"ReDim", rules::redim},
    {"Erase", rules::erase},
    {"RaiseEvent", rules::raise_event},
};

Outcome keyword_statement(TokenCursor& cursor) {
  for (const auto& [keyword, rule] : keyword_rules) {
    if (cursor.eat_keyword(keyword)) return rule(cursor);
  }
  if (rules::begins_declaration(cursor.current())) return rules::declaration(cursor);
  if (auto skipped = rules::unsupported_keyword(cursor)) return std::move(*skipped);
  if (auto skipped = skip_any_of(cursor, skipped_file_keywords)) return std::move(*skipped);
  return fail(fmt::format("keyword `{}` cannot start a statement", cursor.current().text));
}

// Every statement but If, the only one that holds others.
Outcome flat_statement(TokenCursor& cursor) {
  const auto& token = cursor.current();
  if (cursor.at_end()) return fail(ParseError("expected a statement"));
  if (token.kind == TokenKind::directive) {
    cursor.skip_to_line_end();
    return rules::unsupported(cursor, token.text);
  }
  if (token.kind == TokenKind::keyword && !token.spells("Me")) return keyword_statement(cursor);
  if (const auto construct = unreserved_construct(cursor)) return rules::unsupported(cursor, *construct);
  return simple_statement(cursor);
}

}  // namespace

Outcome rules::unsupported(TokenCursor& cursor, std::string_view construct) {
  cursor.skip_to_statement_end();
  return Stmt{stmt::Placeholder{std::string(construct)}};
}

std::optional<Outcome> rules::unsupported_keyword(TokenCursor& cursor) { return skip_any_of(cursor, skipped_keywords); }

std::optional<std::string> rules::line_number(TokenCursor& cursor) {
  const auto& token = cursor.current();
  if (token.kind != TokenKind::number_literal || token.text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  cursor.take();
  return std::string(token.text.substr(std::min(token.text.find_first_not_of('0'), token.text.size() - 1)));
}

Parsed<ParsedStatement> parse_statement(TokenCursor& cursor, int open_blocks) {
  return cursor.eat_keyword("If") ? rules::if_statement(cursor, open_blocks) : flat_statement(cursor);
}

std::optional<stmt::Label> parse_label(TokenCursor& cursor) {
  if (auto number = rules::line_number(cursor)) return stmt::Label{std::move(*number)};
  if (cursor.current().kind != TokenKind::identifier || cursor.peek(1).kind != TokenKind::statement_separator) {
    return std::nullopt;
  }
  return stmt::Label{std::string(cursor.take().text)};
}

}  // namespace korvelin::vba
