/*
 * Turns tokens into expression trees by recursive descent, with a strength table deciding how far
 * each operand reaches. Every entry point runs a fresh parser on the caller's cursor, which ends
 * up behind what was read. A null node stops the methods on the way up, while the message waits in
 * `error_` until finish() turns it into the failed result. Two counters bound the recursion, and
 * the height kept in each node bounds trees that grow in loops.
 */
#include "vba/syntax/expression_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "vba/syntax/nesting_limits.h"

namespace korvelin::vba {
namespace {

struct Operator {
  std::string_view text;
  BinaryOp op;
  int strength;
};

// The prefix operators fill the gaps in the table below. `Not a = b` negates the comparison, as 7
// is above 6, while `Not a And b` is `(Not a) And b`. `-2 ^ 2` is `-(2 ^ 2)`, but `-a * b` is
// `(-a) * b`.
constexpr int not_strength = 6;
constexpr int comparison_strength = 7;
constexpr int sign_strength = 13;

constexpr Operator operators[] = {
    {"Imp", BinaryOp::imp, 1},
    {"Eqv", BinaryOp::eqv, 2},
    {"Xor", BinaryOp::logical_xor, 3},
    {"Or", BinaryOp::logical_or, 4},
    {"And", BinaryOp::logical_and, 5},
    {"=", BinaryOp::eq, comparison_strength},
    {"<>", BinaryOp::ne, comparison_strength},
    {"<", BinaryOp::lt, comparison_strength},
    {">", BinaryOp::gt, comparison_strength},
    {"<=", BinaryOp::le, comparison_strength},
    {">=", BinaryOp::ge, comparison_strength},
    {"Like", BinaryOp::like, comparison_strength},
    {"Is", BinaryOp::is, comparison_strength},
    {"&", BinaryOp::concat, 8},
    {"+", BinaryOp::add, 9},
    {"-", BinaryOp::sub, 9},
    {"Mod", BinaryOp::mod, 10},
    {"\\", BinaryOp::int_div, 11},
    {"*", BinaryOp::mul, 12},
    {"/", BinaryOp::div, 12},
    {"^", BinaryOp::pow, 14},
};

// Date, Input and String are reserved, yet name functions.
constexpr std::pair<std::string_view, ExprKind> keyword_operands[] = {
    {"Me", ExprKind::me},
    {"True", ExprKind::true_literal},
    {"False", ExprKind::false_literal},
    {"Null", ExprKind::null_literal},
    {"Empty", ExprKind::empty_literal},
    {"Nothing", ExprKind::nothing_literal},
    {"Date", ExprKind::name},
    {"Input", ExprKind::name},
    {"String", ExprKind::name},
};

const Operator* find_operator(const Token& token) {
  // Checking the kind first keeps a literal or an identifier from being taken for an operator
  // because of its text.
  if (token.kind != TokenKind::punctuation && token.kind != TokenKind::keyword) return nullptr;
  const auto* found = std::ranges::find_if(operators, [&](const Operator& entry) { return token.spells(entry.text); });
  return found == std::end(operators) ? nullptr : found;
}

// `+` and `-` are in the binary table as well; position tells them apart. operand() asks here
// before it has read anything, expression() searches the table after an operand.
std::optional<UnaryOp> prefix_operator(const Token& token) {
  if (token.is_keyword("Not")) return UnaryOp::logical_not;
  if (token.is_punctuation("+")) return UnaryOp::plus;
  if (token.is_punctuation("-")) return UnaryOp::negate;
  return std::nullopt;
}

std::optional<ExprKind> leaf_kind(const Token& token) {
  switch (token.kind) {
    case TokenKind::number_literal:
      return ExprKind::number_literal;
    case TokenKind::string_literal:
      return ExprKind::string_literal;
    case TokenKind::date_literal:
      return ExprKind::date_literal;
    case TokenKind::identifier:
    case TokenKind::bracketed_identifier:
      return ExprKind::name;
    default:
      for (const auto& [word, kind] : keyword_operands) {
        if (token.is_keyword(word)) return kind;
      }
      return std::nullopt;
  }
}

ExprPtr make_node(ExprKind kind, ExprPtr operand = nullptr) {
  auto node = std::make_unique<Expr>();
  node->kind = kind;
  node->operand = std::move(operand);
  return node;
}

// Whether a blank between tokens can end a callee. Arguments inside it are parsed with blanks
// ignored again, because operand() passes `ignored` for its suffixes.
enum class Blanks { ignored, end_callee };

// Parsing fails with a null pointer and keeps the message aside: the frames of this recursion must stay small.
class ExpressionParser {
 public:
  explicit ExpressionParser(TokenCursor& cursor) : cursor_(cursor) {}

  template <class T>
  Parsed<T> finish(T parsed) {
    // The message decides, not the value: an argument with a null value is a valid result, and a
    // failed argument list may still hold items.
    if (error_.empty()) return parsed;
    return fail(std::move(error_));
  }

  // expression = operand { operator expression }
  ExprPtr expression(int min_strength) {
    // Counts the calls in progress, those for right operands included, which nested() does not
    // see.
    if (++depth_ > max_expression_height) return too_complex();
    auto left = operand();
    while (left) {
      const auto* entry = find_operator(cursor_.current());
      // An operator too weak for this level is left for a caller further up. In `2 * 3 + 4` the
      // call for the right side of `*` demands 13, so `+` with 9 goes to the outer loop.
      if (!entry || entry->strength < min_strength) break;
      cursor_.take();
      left = make_node(ExprKind::binary, std::move(left));
      left->binary_op = entry->op;
      // One more than the operator's own strength makes equal operators group to the left: in `a -
      // b - c` the right side demands 10, refuses the second `-` and yields `(a - b) - c`. This
      // holds for `^` too, so `2 ^ 3 ^ 2` is `(2 ^ 3) ^ 2`.
      left->right = expression(entry->strength + 1);
      left = measured(std::move(left));
    }
    --depth_;
    return left;
  }

  // target = ( identifier | "Me" | ( "." | "!" ) name ) suffixes
  ExprPtr target(Blanks blanks) {
    const auto& token = cursor_.current();
    // Of the keywords, `Me` alone may start a target, although primary() takes others, such as
    // `Date`, as operands.
    const bool named = token.is_word() && (token.kind != TokenKind::keyword || token.spells("Me"));
    if (!named && !at_member()) return failed(cursor_.expected("a name"));
    return suffixes(primary(), blanks);
  }

  // argument = [ [ "ByVal" | "ByRef" ] ( name ":=" | [ "#" ] ) expression ]
  Argument argument() {
    Argument argument;
    // An omitted argument takes no tokens and has a null value. `f(1, , 3)` thus gives three
    // arguments, the second one null.
    if (cursor_.at_statement_end() || cursor_.peek_punct(",") || cursor_.peek_punct(")")) return argument;
    if (cursor_.eat_keyword("ByVal")) {
      argument.passing = ArgPassing::by_val;
    } else if (cursor_.eat_keyword("ByRef")) {
      argument.passing = ArgPassing::by_ref;
    }
    // Needs a look one token ahead, since a name not followed by `:=` is the start of an ordinary
    // expression.
    if (cursor_.current().is_bare_word() && cursor_.peek(1).is_punctuation(":=")) {
      argument.name = cursor_.take().text;
      cursor_.take();
    } else {
      // The mark is dropped, so `#1` and `1` give the same argument.
      cursor_.eat_punct("#");
    }
    argument.value = nested(0);
    return argument;
  }

  // argument_list = [ argument { "," argument } ] ")"
  std::vector<Argument> argument_list() {
    std::vector<Argument> arguments;
    // Without this test `f()` would get one omitted argument instead of none.
    if (cursor_.eat_punct(")")) return arguments;
    do arguments.push_back(argument());
    while (error_.empty() && cursor_.eat_punct(","));
    close_parenthesis();
    return arguments;
  }

 private:
  // operand = ( "Not" | "+" | "-" ) expression | primary suffixes
  ExprPtr operand() {
    const auto op = prefix_operator(cursor_.current());
    if (!op) return suffixes(primary(), Blanks::ignored);
    cursor_.take();
    // A prefix operator is accepted whatever strength the caller demands, which is what allows `2
    // ^ -1`. Its operand is then read by the prefix operator's own strength.
    auto node = make_node(ExprKind::unary, nested(*op == UnaryOp::logical_not ? not_strength : sign_strength));
    node->unary_op = *op;
    return measured(std::move(node));
  }

  // primary = literal | name | ( "." | "!" ) name | "(" expression ")" | "New" type | "TypeOf" expression "Is" type
  ExprPtr primary() {
    if (const auto kind = leaf_kind(cursor_.current())) {
      auto leaf = make_node(*kind);
      leaf->text = cursor_.take().text;
      return leaf;
    }
    if (at_member()) return member(nullptr);
    if (cursor_.eat_punct("(")) {
      auto node = make_node(ExprKind::paren, nested(0));
      close_parenthesis();
      return measured(std::move(node));
    }
    if (cursor_.eat_keyword("New")) return with_type_name(make_node(ExprKind::new_object));
    if (cursor_.eat_keyword("TypeOf")) {
      // The minimum lies just above the comparisons, so that the `Is` after the object is not
      // taken as a binary operator but left for with_type_name().
      return with_type_name(make_node(ExprKind::type_of_is, nested(comparison_strength + 1)));
    }
    return no_operand();
  }

  // suffixes = { ( "." | "!" ) name | "(" argument_list }
  ExprPtr suffixes(ExprPtr base, Blanks blanks) {
    // Checked before each suffix: `c.Add(x)` becomes a call node, while `c.Add (x)` stops after
    // `Add` and leaves the parenthesis to the caller.
    while (base && !(blanks == Blanks::end_callee && begins_arguments())) {
      if (at_member()) {
        base = member(std::move(base));
      } else if (cursor_.eat_punct("(")) {
        base = make_node(ExprKind::call, std::move(base));
        base->arguments = argument_list();
        base = measured(std::move(base));
      } else {
        break;
      }
    }
    return base;
  }

  bool at_member() const { return cursor_.peek_punct(".") || cursor_.peek_punct("!"); }

  // A member at the start of a continued line goes on with the path of the line before.
  bool begins_arguments() const { return cursor_.follows_gap() && !(at_member() && cursor_.follows_continuation()); }

  // Expects the cursor on the `.` or `!`. A null object stands for that of the enclosing With.
  ExprPtr member(ExprPtr object) {
    auto node = make_node(cursor_.take().text == "." ? ExprKind::member : ExprKind::bang, std::move(object));
    if (node->kind == ExprKind::bang && cursor_.current().kind == TokenKind::bracketed_identifier) {
      return named(std::move(node), std::string(unbracketed(cursor_.take().text)));
    }
    return named(std::move(node), cursor_.expect_name());
  }

  // The key of `c![two words]` is what the brackets hold.
  static std::string_view unbracketed(std::string_view text) {
    if (text.starts_with('[')) text.remove_prefix(1);
    if (text.ends_with(']')) text.remove_suffix(1);
    return text;
  }

  ExprPtr with_type_name(ExprPtr node) {
    // The object of TypeOf may have failed already; looking for `Is` now would replace its message
    // with a misleading one.
    if (!error_.empty()) return nullptr;
    if (node->kind == ExprKind::type_of_is && !cursor_.eat_keyword("Is")) return failed(cursor_.expected("`Is`"));
    return named(std::move(node), cursor_.parse_dotted_name());
  }

  ExprPtr named(ExprPtr node, Parsed<std::string> name) {
    if (!name) return failed(std::move(name.error()));
    node->text = std::move(*name);
    return measured(std::move(node));
  }

  // For whatever nests in the source: parentheses, arguments, prefix operators and the object of
  // TypeOf. The counter is not lowered after the limit is hit, as the parse is over by then.
  ExprPtr nested(int min_strength) {
    if (++nesting_ > max_nesting) return too_complex();
    auto inner = expression(min_strength);
    --nesting_;
    return inner;
  }

  void close_parenthesis() {
    // Keeps an earlier error, which is closer to the cause than a missing parenthesis.
    if (error_.empty() && !cursor_.eat_punct(")")) failed(cursor_.expected("`)`"));
  }

  // Completes a node whose children have been parsed; null when one of them failed or the tree is too tall.
  ExprPtr measured(ExprPtr node) {
    if (!error_.empty()) return nullptr;
    const auto rise_above = [&](const ExprPtr& child) {
      // Null children are skipped: omitted arguments and the absent object of a With member.
      // `a.b.c` gets the heights 1, 2 and 3 from the inside out.
      if (child) node->height = std::max(node->height, child->height + 1);
    };
    rise_above(node->operand);
    rise_above(node->right);
    for (const auto& argument : node->arguments) rise_above(argument.value);
    // Long chains are built in loops, so the recursion counters miss them. Yet freeing nested
    // unique_ptr nodes recurses once per level, as does any recursive walk over the tree.
    return node->height > max_expression_height ? too_complex() : std::move(node);
  }

  ExprPtr no_operand() {
    const auto& token = cursor_.current();
    if (cursor_.at_end()) return failed(cursor_.expected("an expression"));
    if (token.kind == TokenKind::unrecognized) return failed(cursor_.describe_current());
    if (token.kind != TokenKind::keyword) return failed(cursor_.unexpected("in expression"));
    return failed(fmt::format("keyword `{}` cannot start an expression", token.text));
  }

  ExprPtr too_complex() { return failed(ParseError(expression_too_complex)); }

  // The message must not be empty, since an empty `error_` means success. A later call overwrites
  // an earlier message, so callers that may follow a failure test `error_` first.
  ExprPtr failed(ParseError error) {
    error_ = std::move(error);
    return nullptr;
  }

  TokenCursor& cursor_;
  ParseError error_;
  int nesting_ = 0;
  int depth_ = 0;
};

}  // namespace

Parsed<ExprPtr> parse_expression(TokenCursor& cursor) {
  ExpressionParser parser(cursor);
  return parser.finish(parser.expression(0));
}

Parsed<ExprPtr> parse_target(TokenCursor& cursor) {
  ExpressionParser parser(cursor);
  return parser.finish(parser.target(Blanks::ignored));
}

Parsed<ExprPtr> parse_callee(TokenCursor& cursor) {
  ExpressionParser parser(cursor);
  return parser.finish(parser.target(Blanks::end_callee));
}

Parsed<Argument> parse_argument(TokenCursor& cursor) {
  ExpressionParser parser(cursor);
  return parser.finish(parser.argument());
}

Parsed<std::vector<Argument>> parse_argument_list(TokenCursor& cursor) {
  ExpressionParser parser(cursor);
  return parser.finish(parser.argument_list());
}

// Also serves the `#If` conditions, so both read operators from the same table.
std::optional<BinaryOp> binary_operator(const Token& token) {
  const auto* entry = find_operator(token);
  return entry ? std::optional(entry->op) : std::nullopt;
}

}  // namespace korvelin::vba
