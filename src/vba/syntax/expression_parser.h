// Parses expressions, assignment targets and arguments.
#pragma once

#include <optional>
#include <vector>

#include "vba/syntax/expression.h"
#include "vba/syntax/tokens/token_cursor.h"

namespace korvelin::vba {

Parsed<ExprPtr> parse_expression(TokenCursor& cursor);

// What a statement assigns to, calls or counts with: a name, Me or a With member, and its suffixes.
Parsed<ExprPtr> parse_target(TokenCursor& cursor);

// A target that ends where a blank shows that the arguments of a call begin: `MsgBox .Count`, `c.Add (x), "k"`.
Parsed<ExprPtr> parse_callee(TokenCursor& cursor);

Parsed<Argument> parse_argument(TokenCursor& cursor);

// The arguments after an opening parenthesis, and the closing one.
Parsed<std::vector<Argument>> parse_argument_list(TokenCursor& cursor);

// The operator a token stands for between two operands.
std::optional<BinaryOp> binary_operator(const Token& token);

}  // namespace korvelin::vba
