// Variables, constants, procedure headers and the other statements that declare.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "support/ascii.h"
#include "vba/syntax/expression_parser.h"
#include "vba/syntax/statements/statement_rules.h"

namespace korvelin::vba::rules {
namespace {

// Dim is missing because declaration handles it before it looks for a modifier.
constexpr std::pair<std::string_view, DeclModifier> modifiers[] = {
    {"Public", DeclModifier::public_scope},   {"Global", DeclModifier::public_scope},
    {"Private", DeclModifier::private_scope}, {"Friend", DeclModifier::friend_scope},
    {"Static", DeclModifier::static_storage},
};

constexpr std::string_view declaration_keywords[] = {"Public",  "Global", "Private", "Friend",   "Static",
                                                     "Dim",     "Const",  "Sub",     "Function", "Property",
                                                     "Declare", "Event",  "Enum",    "Type"};

DeclModifier modifier(TokenCursor& cursor) {
  for (const auto& [keyword, value] : modifiers) {
    if (cursor.eat_keyword(keyword)) return value;
  }
  // Nothing has been consumed in this case, so the caller goes on at the same token.
  return DeclModifier::unmarked;
}

// bound = expression [ "To" expression ]
Parsed<ArrayBound> bound(TokenCursor& cursor) {
  ArrayBound bound;
  bound.upper = TRY(parse_expression(cursor));
  // The first expression is taken for the upper bound until a To shows otherwise. For `1 To 5`,
  // upper is 1 at first; the exchange then stores 5 in upper and moves the 1 to lower. For `5`
  // alone, lower stays null.
  if (cursor.eat_keyword("To")) bound.lower = std::exchange(bound.upper, TRY(parse_expression(cursor)));
  return bound;
}

// declarator = [ "WithEvents" ] identifier [ bound_list ] as_clause
Parsed<Declarator> declarator(TokenCursor& cursor) {
  Declarator declarator;
  declarator.with_events = cursor.eat_keyword("WithEvents");
  declarator.name = TRY(cursor.expect_identifier());
  // The optional separates three forms: `x` has no bounds, `x()` has an empty list and `x(5)` has
  // a list of one.
  if (cursor.peek_punct("(")) declarator.bounds = TRY(bound_list(cursor));
  declarator.type = TRY(as_clause(cursor));
  return declarator;
}

// Serves every declaration of variables, whichever word opened it, and the modifier keeps that
// word.
Outcome dim(TokenCursor& cursor, DeclModifier modifier) {
  auto declarators = TRY(comma_list(cursor, declarator));
  return Stmt{stmt::Dim{std::move(declarators), modifier}};
}

// const_item = identifier as_clause "=" expression
Parsed<ConstItem> const_item(TokenCursor& cursor) {
  ConstItem item;
  item.name = TRY(cursor.expect_identifier());
  item.type = TRY(as_clause(cursor));
  // A constant has to have a value, so a missing `=` is an error here, unlike in a parameter.
  TRY(cursor.expect_punct("="));
  item.value = TRY(parse_expression(cursor));
  return item;
}

Outcome constants(TokenCursor& cursor, DeclModifier modifier) {
  auto items = TRY(comma_list(cursor, const_item));
  return Stmt{stmt::Const{std::move(items), modifier}};
}

// Takes one mark at a time and returns whether it found one, which lets parameter loop until the
// name. The marks may therefore come in any order, and of ByVal and ByRef the later one counts.
bool eat_parameter_mark(TokenCursor& cursor, Parameter& parameter) {
  if (cursor.eat_keyword("Optional")) {
    parameter.optional = true;
  } else if (cursor.eat_keyword("ParamArray")) {
    parameter.param_array = true;
  } else if (cursor.eat_keyword("ByVal")) {
    parameter.passing = ArgPassing::by_val;
  } else if (cursor.eat_keyword("ByRef")) {
    parameter.passing = ArgPassing::by_ref;
  } else {
    return false;
  }
  return true;
}

// parameter = { mark } identifier [ "(" ")" ] as_clause [ "=" expression ]
Parsed<Parameter> parameter(TokenCursor& cursor) {
  Parameter parameter;
  while (eat_parameter_mark(cursor, parameter)) {
  }
  parameter.name = TRY(cursor.expect_identifier());
  parameter.is_array = cursor.eat_punct("(");
  if (parameter.is_array) TRY(cursor.expect_punct(")"));
  parameter.type = TRY(as_clause(cursor));
  // A default is read whether or not Optional was written, so `optional` and `default_value` have
  // to be looked at separately.
  if (cursor.eat_punct("=")) parameter.default_value = TRY(parse_expression(cursor));
  return parameter;
}

// parameter_list = [ "(" [ parameter { "," parameter } ] ")" ]
Parsed<std::vector<Parameter>> parameter_list(TokenCursor& cursor) {
  std::vector<Parameter> parameters;
  // The second test runs only if the first found a `(`. Both a header without parentheses and one
  // with `()` thus give an empty list, and after this line at least one parameter is expected.
  if (!cursor.eat_punct("(") || cursor.eat_punct(")")) return parameters;
  parameters = TRY(comma_list(cursor, parameter));
  TRY(cursor.expect_punct(")"));
  return parameters;
}

Parsed<ProcedureKind> accessor(TokenCursor& cursor) {
  if (cursor.eat_keyword("Get")) return ProcedureKind::property_get;
  if (cursor.eat_keyword("Let")) return ProcedureKind::property_let;
  if (cursor.eat_keyword("Set")) return ProcedureKind::property_set;
  return fail(cursor.expected("Get/Let/Set after `Property`"));
}

// procedure_header = ( "Sub" | "Function" | "Property" accessor ) identifier parameter_list as_clause
Outcome procedure_header(TokenCursor& cursor, BlockKind block, bool is_static) {
  stmt::Procedure procedure;
  procedure.is_static = is_static;
  // A Sub needs no line here, because ProcedureKind::sub is the default of the node.
  if (block == BlockKind::function) procedure.kind = ProcedureKind::function;
  // Get, Let or Set stands before the name, so it has to be taken first.
  if (block == BlockKind::property) procedure.kind = TRY(accessor(cursor));
  procedure.name = TRY(cursor.expect_identifier());
  procedure.parameters = TRY(parameter_list(cursor));
  // Read for every kind of procedure, so a type after a Sub is also stored and not rejected here.
  procedure.return_type = TRY(as_clause(cursor));
  return BlockStart{block, Stmt{std::move(procedure)}};
}

Parsed<std::string> string_after(TokenCursor& cursor, std::string_view word) {
  // The token holds the quotes as well, so the text is unquoted before it is stored as a library
  // or alias name.
  if (cursor.current().kind == TokenKind::string_literal) return unquote(cursor.take().text);
  return fail(cursor.expected(fmt::format("a string after `{}`", word)));
}

// "Declare" [ "PtrSafe" ] ( "Sub" | "Function" ) identifier "Lib" string [ "Alias" string ] parameter_list as_clause
Outcome declare(TokenCursor& cursor, DeclModifier modifier) {
  stmt::Declare declare;
  declare.modifier = modifier;
  // PtrSafe is accepted and not recorded.
  cursor.eat_word("PtrSafe");
  declare.is_function = cursor.eat_keyword("Function");
  if (!declare.is_function && !cursor.eat_keyword("Sub")) {
    return fail(cursor.expected("`Sub` or `Function` after `Declare`"));
  }
  declare.name = TRY(cursor.expect_identifier());
  TRY(cursor.expect_keyword("Lib"));
  declare.library = TRY(string_after(cursor, "Lib"));
  if (cursor.eat_word("Alias")) declare.alias = TRY(string_after(cursor, "Alias"));
  // The parameters and the return type are checked for syntax and dropped; name, library and alias
  // are what the node keeps.
  TRY(parameter_list(cursor));
  TRY(as_clause(cursor));
  return Stmt{std::move(declare)};
}

// "Event" identifier parameter_list
Outcome event(TokenCursor& cursor) {
  TRY(cursor.expect_identifier());
  // Parsed so that a faulty header is still an error, although nothing of it is stored.
  TRY(parameter_list(cursor));
  return Stmt{stmt::Event{}};
}

// ( "Enum" | "Type" ) identifier
template <class Definition>
Outcome definition_header(TokenCursor& cursor, BlockKind block) {
  Definition definition;
  definition.name = TRY(cursor.expect_identifier());
  // Whatever follows the name in this statement is passed over without an error.
  cursor.skip_to_statement_end();
  return BlockStart{block, Stmt{std::move(definition)}};
}

}  // namespace

// as_clause = [ "As" [ "New" ] dotted_name [ "*" expression ] [ "(" ")" ] ]
Parsed<std::optional<TypeSpec>> as_clause(TokenCursor& cursor) {
  // A missing clause is a success with no type, not a failure, so callers can use this wherever a
  // type is optional.
  if (!cursor.eat_keyword("As")) return std::nullopt;
  TypeSpec type;
  type.is_new = cursor.eat_keyword("New");
  type.name = TRY(cursor.parse_dotted_name());
  // Only String has a length, so after another type the `*` is left for the caller to meet. The
  // comparison ignores case, so `string * 10` gets the length 10 too.
  if (equal_ignoring_ascii_case(type.name, "String") && cursor.eat_punct("*")) {
    type.fixed_length = TRY(parse_expression(cursor));
  }
  type.is_array = cursor.eat_punct("(");
  if (type.is_array && !cursor.eat_punct(")")) return fail(ParseError("expected `)` after an array type"));
  return type;
}

// bound_list = "(" [ bound { "," bound } ] ")"
Parsed<std::vector<ArrayBound>> bound_list(TokenCursor& cursor) {
  std::vector<ArrayBound> bounds;
  TRY(cursor.expect_punct("("));
  // `()` is let through as an empty list, and a caller that needs bounds, such as redim, checks
  // for that itself.
  if (!cursor.peek_punct(")")) bounds = TRY(comma_list(cursor, bound));
  TRY(cursor.expect_punct(")"));
  return bounds;
}

bool begins_declaration(const Token& token) {
  return std::ranges::any_of(declaration_keywords, [&](std::string_view keyword) { return token.is_keyword(keyword); });
}

Outcome declaration(TokenCursor& cursor) {
  if (cursor.eat_keyword("Dim")) return dim(cursor, DeclModifier::dim);
  // Kept before modifier moves on, because the error below quotes it.
  const auto opening_word = cursor.current().text;
  const auto scope = modifier(cursor);
  // True for `Private Static` but not for a lone `Static`, which modifier has already taken as the
  // scope. Either way is_static is set for a procedure that follows.
  const bool scoped_static = scope != DeclModifier::static_storage && cursor.eat_keyword("Static");
  const bool is_static = scoped_static || scope == DeclModifier::static_storage;
  if (cursor.eat_keyword("Sub")) return procedure_header(cursor, BlockKind::sub, is_static);
  if (cursor.eat_keyword("Function")) return procedure_header(cursor, BlockKind::function, is_static);
  if (cursor.eat_keyword("Property")) return procedure_header(cursor, BlockKind::property, is_static);
  // `Private Static Sub f` has returned by now, so `Private Static n` ends here with an error that
  // names `private static`.
  if (scoped_static && !cursor.at_end()) {
    return fail(fmt::format("expected Sub/Function/Property after `{} Static`", ascii_lowercase(opening_word)));
  }
  // From here on is_static no longer matters; a lone Static reaches dim through the scope.
  if (cursor.eat_keyword("Const")) return constants(cursor, scope);
  if (cursor.eat_keyword("Declare")) return declare(cursor, scope);
  if (cursor.eat_keyword("Event")) return event(cursor);
  if (cursor.eat_keyword("Enum")) return definition_header<stmt::Enum>(cursor, BlockKind::enumeration);
  if (cursor.eat_keyword("Type")) return definition_header<stmt::Type>(cursor, BlockKind::type);
  // Must come before dim, which would take the word for the start of a variable declaration.
  if (auto skipped = unsupported_keyword(cursor)) return std::move(*skipped);
  // With no other keyword left, `Public n As Long` declares a variable, with the scope as its
  // modifier.
  return dim(cursor, scope);
}

// "Option" word { word }
Outcome option(TokenCursor& cursor) {
  stmt::Option option;
  while (!cursor.at_statement_end()) {
    const auto& token = cursor.current();
    // Words and numbers pass, so `Option Base 1` is kept as "Base" and "1". Whether the setting
    // exists is not checked here.
    if (!token.is_bare_word() && token.kind != TokenKind::number_literal) {
      return fail(fmt::format("unexpected `{}` in Option statement", token.text));
    }
    option.words.emplace_back(cursor.take().text);
  }
  if (option.words.empty()) return fail(ParseError("expected a setting after `Option`"));
  return Stmt{std::move(option)};
}

// "Attribute" dotted_name [ "=" expression ]
Outcome attribute(TokenCursor& cursor) {
  stmt::Attribute attribute;
  attribute.name = TRY(cursor.parse_dotted_name());
  // Without `=` the value stays null.
  if (cursor.eat_punct("=")) attribute.value = TRY(parse_expression(cursor));
  return Stmt{std::move(attribute)};
}

// "Implements" dotted_name
Outcome implements(TokenCursor& cursor) {
  auto name = TRY(cursor.parse_dotted_name());
  return Stmt{stmt::Implements{std::move(name)}};
}

}  // namespace korvelin::vba::rules
