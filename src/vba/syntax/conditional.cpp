/*
 * Decides, directive by directive, whether the lines that follow stay in the program. Each open
 * `#If` has a frame on a stack, and the innermost frame alone answers is_active(), because it took
 * in the state around it when it was pushed. Conditions go through a small recursive evaluator
 * over integers, which gives no value for an expression it cannot read. Directives must be applied
 * in source order, those in skipped regions included, since constants and frames carry over from
 * one to the next.
 */
#include "vba/syntax/conditional.h"

#include <optional>

#include "support/ascii.h"
#include "support/number_text.h"
#include "vba/syntax/expression_parser.h"
#include "vba/syntax/nesting_limits.h"

namespace korvelin::vba {
namespace {

// Every skipped line carries a note, so its length must not grow with the module.
constexpr std::size_t max_note_length = 200;

using Value = std::optional<std::int64_t>;

bool compare(BinaryOp op, std::int64_t left, std::int64_t right) {
  switch (op) {
    case BinaryOp::eq:
      return left == right;
    case BinaryOp::ne:
      return left != right;
    case BinaryOp::lt:
      return left < right;
    case BinaryOp::gt:
      return left > right;
    case BinaryOp::le:
      return left <= right;
    default:
      return left >= right;
  }
}

class ConditionEvaluator {
 public:
  ConditionEvaluator(TokenCursor& cursor, const CompileConstants& constants) : cursor_(cursor), constants_(constants) {}

  // disjunction = conjunction { "Or" conjunction }
  Value disjunction() {
    auto value = TRY_OPTIONAL(conjunction());
    while (cursor_.eat_keyword("Or")) {
      // The right side is parsed even when the left one settles the result, since the cursor must
      // move past it. The result is 1 or 0: `2 Or 0` gives 1.
      const auto right = TRY_OPTIONAL(conjunction());
      value = value != 0 || right != 0;
    }
    return value;
  }

 private:
  // conjunction = comparison { "And" comparison }
  Value conjunction() {
    auto value = TRY_OPTIONAL(comparison());
    while (cursor_.eat_keyword("And")) {
      const auto right = TRY_OPTIONAL(comparison());
      value = value != 0 && right != 0;
    }
    return value;
  }

  // comparison = operand [ relational_operator operand ]
  Value comparison() {
    const auto left = TRY_OPTIONAL(operand());
    const auto op = binary_operator(cursor_.current());
    // `Like` and `Is` are binary operators too but stay unread here, so evaluate() finds tokens
    // left over and gives no value. The same happens to the second `<` of `1 < 2 < 3`.
    if (!op || !is_relational(*op)) return left;
    cursor_.take();
    return compare(*op, left, TRY_OPTIONAL(operand()));
  }

  // operand = "Not" operand | "(" disjunction ")" | integer | word
  Value operand() {
    const auto& token = cursor_.take();
    const bool negates = token.is_keyword("Not");
    if (!negates && !token.is_punctuation("(")) return leaf(token);
    // Bounds the recursion through parentheses and `Not`. A failing return leaves the counter
    // raised, which does no harm because a failure ends the whole evaluation.
    if (++nesting_ > max_nesting) return std::nullopt;
    const auto inner = TRY_OPTIONAL(negates ? operand() : disjunction());
    --nesting_;
    if (negates) return inner == 0;
    return cursor_.eat_punct(")") ? Value(inner) : std::nullopt;
  }

  Value leaf(const Token& token) const {
    if (token.kind == TokenKind::number_literal) return parse_integer<std::int64_t>(token.text);
    if (!token.is_bare_word()) return std::nullopt;
    if (token.spells("True") || token.spells("False")) return token.spells("True");
    const auto found = constants_.find(ascii_lowercase(token.text));
    // An undefined name counts as 0, thus false; it does not make the condition undetermined.
    return found == constants_.end() ? 0 : found->second;
  }

  TokenCursor& cursor_;
  const CompileConstants& constants_;
  int nesting_ = 0;
};

// None unless the expression takes up all the remaining tokens.
Value evaluate(TokenCursor cursor, const CompileConstants& constants) {
  const auto value = ConditionEvaluator(cursor, constants).disjunction();
  return cursor.at_end() ? value : std::nullopt;
}

TokenCursor condition_of(std::span<const Token> tokens) {
  // Separators go first, as they would hide a `Then` that stands before them.
  while (!tokens.empty() && tokens.back().kind == TokenKind::statement_separator)
    tokens = tokens.first(tokens.size() - 1);
  if (!tokens.empty() && tokens.back().spells("Then")) tokens = tokens.first(tokens.size() - 1);
  return TokenCursor(tokens);
}

}  // namespace

void Conditionals::apply(const LogicalLine& line) {
  const auto& directive = line.tokens.front();
  const auto rest = std::span(line.tokens).subspan(1);
  const auto condition = condition_of(rest);
  if (directive.spells("#Const")) {
    // A `#Const` in a skipped branch must not affect later conditions.
    if (is_active()) define(TokenCursor(rest));
  } else if (directive.spells("#If")) {
    // An `#If` inside a repeated branch inherits the mark, since procedures declared in it may be
    // repetitions as well. The frame is pushed even where lines are being skipped, so that the
    // matching `#End If` pops this frame and not an outer one.
    const bool in_alternative = !frames_.empty() && frames_.back().is_alternative;
    frames_.push_back({.enclosing_active = is_active(), .is_alternative = in_alternative});
    enter_branch(frames_.back(), condition);
  } else if (!frames_.empty()) {
    if (directive.spells("#End If")) return frames_.pop_back();
    enter_alternative(frames_.back(), directive.spells("#ElseIf") ? &condition : nullptr);
  }
}

void Conditionals::enter_branch(Frame& frame, TokenCursor condition) const {
  const auto value = evaluate(condition, constants_);
  frame.undetermined = !value;
  // An empty optional compares unequal to 0, so an undetermined condition counts as taken and its
  // branch is kept.
  frame.taken = value != 0;
  frame.active = frame.enclosing_active && frame.taken;
}

void Conditionals::enter_alternative(Frame& frame, const TokenCursor* condition) const {
  // Must be tested before `taken`, which is also set for an undetermined frame. `active` keeps its
  // value, so this branch is kept or skipped just as the one before it.
  if (frame.undetermined) {
    frame.is_alternative = true;
  } else if (frame.taken) {
    frame.active = false;
  } else if (condition) {
    enter_branch(frame, *condition);
  } else {
    // With `Mac` at 0, `#If Mac Then` leaves `taken` false and `#Else` arrives here. A further
    // branch would find `taken` set and be skipped.
    frame.taken = true;
    frame.active = frame.enclosing_active;
  }
}

void Conditionals::define(TokenCursor cursor) {
  const auto& name = cursor.take();
  if (!name.is_bare_word() || !cursor.eat_punct("=")) return;
  // A value that cannot be evaluated leaves the constant as it was.
  if (const auto value = evaluate(cursor, constants_)) constants_[ascii_lowercase(name.text)] = *value;
}

std::string Conditionals::describe_skipped() const {
  std::string note = "#If branch not taken with";
  for (const auto& [name, value] : constants_) {
    if (note.size() + name.size() > max_note_length) return note + " …";
    note += ' ' + name + (value != 0 ? "=True" : "=False");
  }
  return note;
}

bool Conditionals::absorbs_procedure_start() {
  if (frames_.empty() || !frames_.back().is_alternative) return false;
  // Counted so that the matching end is left out too. The count goes away with the frame: when the
  // branches hold only rival headers and one body follows `#End If`, the single `End Sub` is kept
  // and closes the first header.
  ++frames_.back().absorbed_procedures;
  return true;
}

bool Conditionals::absorbs_procedure_end() {
  if (frames_.empty() || frames_.back().absorbed_procedures == 0) return false;
  --frames_.back().absorbed_procedures;
  return true;
}

}  // namespace korvelin::vba
