/*
 * Turns one line from the inside of an Enum or a Type into a member or a field. Both parsers work
 * on their own copy of the cursor, so the caller's does not move, and tokens left after the part
 * they understand raise no error. Array bounds are read on a further copy, so bounds that cannot
 * be read cost the field its sizes but not its name or type.
 */
#include "vba/syntax/statements/definition_lines.h"

#include "support/ascii.h"
#include "support/number_text.h"
#include "vba/syntax/expression_parser.h"

namespace korvelin::vba {
namespace {

// integer = [ "+" | "-" ] digits
std::optional<std::int64_t> integer(TokenCursor& cursor) {
  std::string text;
  // The sign is a token of its own, so `-` and `5` are joined to "-5" before the conversion.
  if (cursor.peek_punct("+") || cursor.peek_punct("-")) text = cursor.take().text;
  return parse_integer<std::int64_t>(text.append(cursor.take().text));
}

// field_bounds = integer [ "To" integer ] { "," integer [ "To" integer ] } ")"
std::optional<std::vector<FieldBound>> field_bounds(TokenCursor cursor) {
  std::vector<FieldBound> bounds;
  do {
    auto& bound = bounds.emplace_back();
    // A bound that is not a whole number, such as a constant's name, gives up the whole list. For
    // `1 To 5` the 1 is read as upper and then moved to lower.
    bound.upper = TRY_OPTIONAL(integer(cursor));
    if (cursor.eat_keyword("To")) {
      bound.lower = bound.upper;
      bound.upper = TRY_OPTIONAL(integer(cursor));
    }
  } while (cursor.eat_punct(","));
  if (!cursor.eat_punct(")")) return std::nullopt;
  return bounds;
}

}  // namespace

// name [ "=" expression ]
Parsed<EnumMember> parse_enum_member(TokenCursor cursor) {
  if (!cursor.current().is_word()) return fail(ParseError("expected an Enum member name"));
  EnumMember member{std::string(cursor.take().text), nullptr};
  if (cursor.eat_punct("=")) member.value = TRY(parse_expression(cursor));
  return member;
}

// word [ "(" field_bounds ] [ "As" word { "." word } [ "*" length ] ]
Parsed<TypeField> parse_type_field(TokenCursor cursor) {
  if (!cursor.current().is_bare_word()) return fail(ParseError("expected a field name"));
  TypeField field;
  field.name = cursor.take().text;
  while (!cursor.at_end() && !cursor.eat_keyword("As")) {
    // field_bounds did not move this cursor, so its tokens are skipped here one by one until As.
    // Later parentheses are ignored once is_array is set.
    if (!cursor.take().is_punctuation("(") || field.is_array) continue;
    field.is_array = true;
    // For `()` or `(1 To N)` the list stays empty while is_array remains true.
    if (auto bounds = field_bounds(cursor)) field.bounds = std::move(*bounds);
  }
  if (!cursor.current().is_bare_word()) return field;
  field.type_name = cursor.take().text;
  while (cursor.peek(1).is_bare_word() && cursor.eat_punct(".")) field.type_name.append(".").append(cursor.take().text);
  // A single token is kept as text, so the length may be a number or a name.
  if (equal_ignoring_ascii_case(field.type_name, "String") && cursor.eat_punct("*"))
    field.fixed_length = cursor.take().text;
  return field;
}

}  // namespace korvelin::vba
