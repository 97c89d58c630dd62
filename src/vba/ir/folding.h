// What the lowering can read off the syntax alone: literals, constant expressions and declared types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vba/ir/const_expr.h"
#include "vba/ir/statement.h"
#include "vba/syntax/statement.h"

namespace korvelin::vba {

// The key is that of the name without a type mark, so that `n&` and `n` are one variable.
Word make_word(std::string_view text);
// `n&` is n declared As Long, `Name$` a function of String; a $ stays on the library functions that have a form
// with it, such as Left$.
std::string_view without_type_mark(std::string_view name);
std::optional<std::string_view> type_of_mark(std::string_view name);

Literal number_literal(std::int64_t value);
bool is_signed_number(const Expr& unary);
// A literal, or a number with one sign before it.
std::optional<Literal> literal_operand(const Expr& expression);
std::optional<std::int64_t> integer_literal(const Expr& expression);
std::optional<ConstExpr> fold_constant(const Expr& expression);

// Each of these gives none when the type does not resolve.
std::optional<DeclaredType> resolve_type_name(std::string_view name);
std::optional<DeclaredType> resolve_fixed_string(std::string_view length);
std::optional<DeclaredType> resolve_type(const std::optional<TypeSpec>& type);
// For variables, parameters and results, where Collection means Object.
std::optional<DeclaredType> resolve_variable_type(const std::optional<TypeSpec>& type);
// The same for a name declared with a type mark and no As clause.
std::optional<DeclaredType> resolve_type(std::string_view name, const std::optional<TypeSpec>& type);
std::optional<DeclaredType> resolve_variable_type(std::string_view name, const std::optional<TypeSpec>& type);

}  // namespace korvelin::vba
