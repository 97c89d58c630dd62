/*
 * Reads literals, constant expressions and declared types off the syntax tree without running code
 * or looking a name up. What cannot be read this way yields none, and the caller decides whether
 * to drop the declaration, fall back to Variant or leave the work for later. `literal_operand` is
 * the base of both `integer_literal` and `fold_constant`, and `type_of_mark` decides for words and
 * types alike whether a name ends in a type mark.
 */
#include "vba/ir/folding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/ascii.h"
#include "support/number_text.h"
#include "support/result.h"
#include "support/unicode.h"
#include "support/utf.h"
#include "vba/syntax/tokens/token_cursor.h"

namespace korvelin::vba {
namespace {

// A name that is not in this table, Currency and Byte included, resolves to `named` and keeps its
// spelling.
constexpr std::pair<std::string_view, TypeKind> builtin_types[] = {
    {"Variant", TypeKind::variant},   {"Object", TypeKind::object},   {"Integer", TypeKind::integer},
    {"Long", TypeKind::long_integer}, {"Single", TypeKind::single},   {"Double", TypeKind::double_precision},
    {"String", TypeKind::string},     {"Boolean", TypeKind::boolean}, {"Date", TypeKind::date},
};

constexpr std::pair<ExprKind, Literal::Kind> keyword_literals[] = {
    {ExprKind::true_literal, Literal::Kind::true_value}, {ExprKind::false_literal, Literal::Kind::false_value},
    {ExprKind::nothing_literal, Literal::Kind::nothing}, {ExprKind::null_literal, Literal::Kind::null},
    {ExprKind::empty_literal, Literal::Kind::empty},
};

// The marks map to type names rather than kinds, so that `x@` goes through `resolve_type_name`
// like a written type and comes out as the named type Currency.
constexpr std::pair<char, std::string_view> type_marks[] = {
    {'%', "Integer"}, {'&', "Long"}, {'!', "Single"}, {'#', "Double"}, {'@', "Currency"}, {'$', "String"},
};

// The functions whose names may end in $ without it being a type mark.
constexpr std::string_view text_forms[] = {
    "chr",     "chrb",  "chrw",   "command", "curdir", "date",  "dir",    "environ", "error", "format",
    "hex",     "input", "inputb", "lcase",   "left",   "leftb", "ltrim",  "mid",     "midb",  "oct",
    "replace", "right", "rightb", "rtrim",   "space",  "str",   "string", "time",    "trim",  "ucase",
};

// Accepts `Name` and `Module.Name` only. In `a.b.c` the object is itself a member, so it gives
// none, as does a member that starts with a dot.
std::optional<ConstName> constant_name(const Expr& expression) {
  if (expression.kind == ExprKind::name) return ConstName{make_word(expression.text).key};
  const auto* object = expression.operand.get();
  if (expression.kind != ExprKind::member || !object || object->kind != ExprKind::name) return std::nullopt;
  return ConstName{ascii_lowercase(object->text + '.' + expression.text)};
}

bool is_type_name(std::string_view name) {
  // Checked by code point, so letters outside ASCII pass. The dot admits qualified names such as
  // `Library.Class`; a space or an operator does not pass.
  const auto allowed = [](char32_t c) { return is_alphanumeric(c) || c == '_' || c == '.'; };
  return !name.empty() && std::ranges::all_of(to_utf32(name), allowed);
}

}  // namespace

// The text keeps the case and the mark as written, and only the key is normalised: `Total&` has
// the key `total`.
Word make_word(std::string_view text) { return {std::string(text), ascii_lowercase(without_type_mark(text))}; }

std::string_view without_type_mark(std::string_view name) {
  return type_of_mark(name) ? name.substr(0, name.size() - 1) : name;
}

std::optional<std::string_view> type_of_mark(std::string_view name) {
  // A mark needs at least one character before it.
  if (name.size() < 2) return std::nullopt;
  const auto* mark = std::ranges::find(type_marks, name.back(), &std::pair<char, std::string_view>::first);
  if (mark == std::end(type_marks)) return std::nullopt;
  const auto stem = name.substr(0, name.size() - 1);
  // `Left$` gives none and keeps its $, while `Name$` gives String. Only $ is exempt, so `Left&`
  // still gives Long. The list is in lower case, hence the lowered stem.
  if (mark->first == '$' && std::ranges::find(text_forms, ascii_lowercase(stem)) != std::end(text_forms)) {
    return std::nullopt;
  }
  return mark->second;
}

Literal number_literal(std::int64_t value) { return {Literal::Kind::number, std::to_string(value)}; }

// Expects a unary node, whose operand is then present. Only a sign directly before the digits
// counts: the outer minus of `-(5)` or `- -5` does not.
bool is_signed_number(const Expr& unary) {
  return unary.unary_op != UnaryOp::logical_not && unary.operand->kind == ExprKind::number_literal;
}

std::optional<Literal> literal_operand(const Expr& expression) {
  switch (expression.kind) {
    case ExprKind::number_literal:
      return Literal{Literal::Kind::number, expression.text};
    case ExprKind::string_literal:
      return Literal{Literal::Kind::text, unquote(expression.text)};
    case ExprKind::date_literal:
      return Literal{Literal::Kind::date, expression.text};
    case ExprKind::unary:
      if (!is_signed_number(expression)) return std::nullopt;
      // A plus sign is dropped: `+5` gives the text 5, and `-5` gives -5.
      return Literal{Literal::Kind::number,
                     (expression.unary_op == UnaryOp::negate ? "-" : "") + expression.operand->text};
    default:
      for (const auto& [written, kind] : keyword_literals) {
        if (expression.kind == written) return Literal{kind};
      }
      return std::nullopt;
  }
}

std::optional<std::int64_t> integer_literal(const Expr& expression) {
  const auto literal = TRY_OPTIONAL(literal_operand(expression));
  return literal.kind == Literal::Kind::number ? parse_integer<std::int64_t>(literal.text) : std::nullopt;
}

// Visiting each node before its right and then its left operand gives postfix order backwards.
std::optional<ConstExpr> fold_constant(const Expr& expression) {
  ConstExpr folded;
  // An explicit stack instead of recursion, so a tall tree cannot exhaust the call stack. For `1 +
  // 2 * 3` the nodes come off as + * 3 2 1, which reversed is the postfix 1 2 3 * +.
  for (std::vector pending{&expression}; !pending.empty();) {
    const auto& node = *pending.back();
    pending.pop_back();
    // Literals are tried before operators, so `-5` folds to a single literal and not to 5 followed
    // by a negation.
    if (auto literal = literal_operand(node)) {
      folded.emplace_back(std::move(*literal));
    } else if (auto name = constant_name(node)) {
      folded.emplace_back(std::move(*name));
    } else if (node.kind == ExprKind::binary) {
      folded.emplace_back(node.binary_op);
      pending.insert(pending.end(), {node.operand.get(), node.right.get()});
    } else if (node.kind == ExprKind::unary || node.kind == ExprKind::paren) {
      // Parentheses leave no entry, since postfix order already expresses the grouping.
      if (node.kind == ExprKind::unary) folded.emplace_back(node.unary_op);
      pending.push_back(node.operand.get());
    } else {
      // One node of another kind, such as a call, makes the whole expression not constant.
      return std::nullopt;
    }
  }
  std::ranges::reverse(folded);
  return folded;
}

// Built-in names win. Any other well-formed name is accepted as `named` without asking whether
// such a type exists, because the syntax alone cannot tell.
std::optional<DeclaredType> resolve_type_name(std::string_view name) {
  for (const auto& [builtin, kind] : builtin_types) {
    if (equal_ignoring_ascii_case(name, builtin)) return DeclaredType{kind};
  }
  if (!is_type_name(name)) return std::nullopt;
  return DeclaredType{TypeKind::named, std::string(name)};
}

std::optional<DeclaredType> resolve_fixed_string(std::string_view length) {
  const auto count = TRY_OPTIONAL(parse_integer<std::uint32_t>(length));
  // Keeps the rule that a fixed-length string has a length of at least 1.
  if (count == 0) return std::nullopt;
  return DeclaredType{.kind = TypeKind::fixed_string, .length = count};
}

std::optional<DeclaredType> resolve_type(const std::optional<TypeSpec>& type) {
  // No As clause means Variant, the default of DeclaredType.
  if (!type) return DeclaredType{};
  if (const auto& length = type->fixed_length) {
    // Only a length written as a number resolves here; `String * n` gives none, even when n is a
    // constant.
    return length->kind == ExprKind::number_literal ? resolve_fixed_string(length->text) : std::nullopt;
  }
  auto resolved = TRY_OPTIONAL(resolve_type_name(type->name));
  // `As New Foo` has no plain declared type. A caller that supports it has to look at `is_new`
  // itself, as the lowering of module variables does.
  if (resolved.kind == TypeKind::named && type->is_new) return std::nullopt;
  return resolved;
}

std::optional<DeclaredType> resolve_variable_type(const std::optional<TypeSpec>& type) {
  // Tested before `resolve_type`, so `As New Collection` also resolves to Object instead of being
  // turned down for its New. An array of Collection keeps the named type.
  if (type && !type->is_array && is_collection_class(type->name)) return DeclaredType{TypeKind::object};
  return resolve_type(type);
}

std::optional<DeclaredType> resolve_type(std::string_view name, const std::optional<TypeSpec>& type) {
  // The mark counts only without an As clause.
  const auto mark = type ? std::nullopt : type_of_mark(name);
  return mark ? resolve_type_name(*mark) : resolve_type(type);
}

std::optional<DeclaredType> resolve_variable_type(std::string_view name, const std::optional<TypeSpec>& type) {
  const auto mark = type ? std::nullopt : type_of_mark(name);
  return mark ? resolve_type_name(*mark) : resolve_variable_type(type);
}

}  // namespace korvelin::vba
