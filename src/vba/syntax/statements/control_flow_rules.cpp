// The statements that steer execution.
#include <algorithm>
#include <utility>

#include "vba/syntax/expression_parser.h"
#include "vba/syntax/nesting_limits.h"
#include "vba/syntax/statements/statement_rules.h"

namespace korvelin::vba::rules {
namespace {

// Blocks closed by Next, Loop and Wend have rules of their own below.
constexpr std::pair<std::string_view, BlockKind> ended_blocks[] = {
    {"If", BlockKind::if_block}, {"Select", BlockKind::select},     {"With", BlockKind::with},
    {"Sub", BlockKind::sub},     {"Function", BlockKind::function}, {"Property", BlockKind::property},
};

// The three procedure words share one kind, so the tree does not record which of them was written.
constexpr std::pair<std::string_view, ExitKind> exit_kinds[] = {
    {"Sub", ExitKind::procedure}, {"Function", ExitKind::procedure}, {"Property", ExitKind::procedure},
    {"For", ExitKind::for_loop},  {"Do", ExitKind::do_loop},
};

// expression "Then"
Parsed<ExprPtr> condition(TokenCursor& cursor) {
  auto condition = TRY(parse_expression(cursor));
  TRY(cursor.expect_keyword("Then"));
  return condition;
}

Parsed<stmt::If> if_header(TokenCursor& cursor) {
  stmt::If statement;
  statement.branches.emplace_back().condition = TRY(condition(cursor));
  return statement;
}

// if_header { statement | ":" } [ "Else" { statement | ":" } ]
// An If inside takes the rest of the line, its Else included, so the open ones form a chain and need no recursion.
Outcome single_line_if(TokenCursor& cursor, stmt::If header, int open_blocks) {
  // The header is wrapped in its Stmt first, so that `innermost` can point into the tree that is
  // returned. The pointer stays valid because, once it moves to an inner If, nothing more is added
  // to the list that holds that If.
  Stmt outermost{std::move(header)};
  auto* innermost = &std::get<stmt::If>(outermost.node);
  const auto block_inside = ParseError("block statement is not allowed inside a single-line If");
  while (!cursor.at_end()) {
    // Fetched anew on each pass, since an Else adds a branch and a nested If changes `innermost`.
    auto& body = innermost->branches.back().body;
    // Each nested If raises the count, so a long chain on one line meets the same limit as nested
    // blocks.
    if (open_blocks >= max_nesting) return fail(ParseError(blocks_too_deep));
    if (cursor.eat_separator()) continue;
    if (cursor.eat_keyword("Else")) {
      // An Else belongs to the innermost If: in `If a Then If b Then x Else y` it is the Else of
      // b. A second Else is not handed on to the If of a but rejected here.
      if (innermost->branches.size() > 1) return fail(ParseError("duplicate `Else` in single-line If"));
      innermost->branches.emplace_back();
    } else if (cursor.eat_keyword("If")) {
      body.push_back(Stmt{TRY(if_header(cursor))});
      // Nothing after Then would make the inner If a block, and a block cannot start inside a
      // single line.
      if (cursor.at_end()) return fail(block_inside);
      innermost = &std::get<stmt::If>(body.back().node);
      ++open_blocks;
    } else {
      auto parsed = TRY(parse_statement(cursor, open_blocks));
      auto* statement = std::get_if<Stmt>(&parsed);
      // An unsupported statement takes the place of the whole line, so the If around it is dropped
      // and the placeholder is returned alone.
      if (statement && statement->as<stmt::Placeholder>()) return parsed;
      // A result that is not a Stmt opens, divides or closes a block, which has no place on this
      // line. Declare, Event and the other unsupported constructs are refused with the same error.
      if (!statement || unsupported_construct(*statement)) return fail(block_inside);
      body.push_back(std::move(*statement));
      if (!cursor.at_statement_end() && !cursor.peek_keyword("Else")) return fail(cursor.unexpected("after statement"));
    }
  }
  return outermost;
}

// case_clause = "Is" comparison expression | expression [ "To" expression ]
Parsed<CaseClause> case_clause(TokenCursor& cursor) {
  CaseClause clause;
  // `Case Is > 5` stores the operator with value 5. `Case 1 To 5` keeps the default eq, with value
  // 1 and upper 5. After `Is` a To is left unread, because a comparison has no upper end.
  const bool compares = cursor.eat_keyword("Is");
  if (compares) {
    const auto op = binary_operator(cursor.current());
    if (!op || !is_relational(*op)) return fail(cursor.expected("a comparison after `Is`"));
    cursor.take();
    clause.op = *op;
  }
  clause.value = TRY(parse_expression(cursor));
  if (!compares && cursor.eat_keyword("To")) clause.upper = TRY(parse_expression(cursor));
  return clause;
}

// "For" "Each" target "In" expression
Outcome for_each(TokenCursor& cursor) {
  stmt::ForEach loop;
  loop.variable = TRY(parse_target(cursor));
  TRY(cursor.expect_keyword("In"));
  loop.collection = TRY(parse_expression(cursor));
  return BlockStart{BlockKind::for_loop, Stmt{std::move(loop)}};
}

// loop_test = [ ( "While" | "Until" ) expression ]
Parsed<LoopTest> loop_test(TokenCursor& cursor) {
  LoopTest test;
  // Used for both the Do and the Loop line. With neither word the condition stays null and nothing
  // is consumed, which is how a bare `Do` or `Loop` is told apart.
  test.is_until = cursor.eat_keyword("Until");
  if (test.is_until || cursor.eat_keyword("While")) test.condition = TRY(parse_expression(cursor));
  return test;
}

Parsed<std::string> identifier(TokenCursor& cursor) { return cursor.expect_identifier(); }

// label = line_number | identifier
Parsed<std::string> label(TokenCursor& cursor) {
  // The number is tried first, so `GoTo 10` and `GoTo done` both end up as a label's text.
  if (auto number = line_number(cursor)) return std::move(*number);
  return cursor.expect_identifier();
}

// Takes the cursor by value, so that trying line_number leaves the caller's position alone. True
// for a number literal that cannot serve as a line number.
bool at_other_number(TokenCursor cursor) {
  return cursor.current().kind == TokenKind::number_literal && !line_number(cursor);
}

}  // namespace

Outcome if_statement(TokenCursor& cursor, int open_blocks) {
  auto header = TRY(if_header(cursor));
  // The end of the line after Then is what makes a block If; anything else there starts the
  // single-line form.
  if (cursor.at_end()) return BlockStart{BlockKind::if_block, Stmt{std::move(header)}};
  return single_line_if(cursor, std::move(header), open_blocks);
}

Outcome else_if(TokenCursor& cursor) { return ElseLine{TRY(condition(cursor))}; }

// An ElseLine without a condition is the plain Else, while else_if fills the condition in.
Outcome else_line(TokenCursor&) { return ElseLine{}; }

// "Select" "Case" expression
Outcome select(TokenCursor& cursor) {
  TRY(cursor.expect_keyword("Case"));
  stmt::Select select;
  select.subject = TRY(parse_expression(cursor));
  return BlockStart{BlockKind::select, Stmt{std::move(select)}};
}

// "Case" ( "Else" | case_clause { "," case_clause } )
Outcome case_line(TokenCursor& cursor) {
  // An empty list of clauses is what marks Case Else in the tree.
  if (cursor.eat_keyword("Else")) return CaseLine{};
  return CaseLine{TRY(comma_list(cursor, case_clause))};
}

// "For" target "=" expression "To" expression [ "Step" expression ]
Outcome for_loop(TokenCursor& cursor) {
  if (cursor.eat_keyword("Each")) return for_each(cursor);
  stmt::For loop;
  // Read as a target and not as an expression, in which `=` would be a comparison and swallow the
  // start value.
  loop.variable = TRY(parse_target(cursor));
  TRY(cursor.expect_punct("="));
  loop.start = TRY(parse_expression(cursor));
  TRY(cursor.expect_keyword("To"));
  loop.end = TRY(parse_expression(cursor));
  // Without Step the pointer stays null, so whoever runs the loop has to supply the default.
  if (cursor.eat_keyword("Step")) loop.step = TRY(parse_expression(cursor));
  return BlockStart{BlockKind::for_loop, Stmt{std::move(loop)}};
}

// "Next" [ identifier { "," identifier } ]
Outcome next(TokenCursor& cursor) {
  if (cursor.at_statement_end()) return BlockEnd{BlockKind::for_loop};
  const auto names = TRY(comma_list(cursor, identifier));
  // The names themselves are dropped and their number is passed on: `Next j, i` gives 2, one for
  // each loop it closes.
  return BlockEnd{BlockKind::for_loop, names.size()};
}

Outcome do_loop(TokenCursor& cursor) {
  stmt::Do loop;
  // A test written here leaves tests_at_loop false, meaning that it is checked before the body.
  loop.test = TRY(loop_test(cursor));
  return BlockStart{BlockKind::do_loop, Stmt{std::move(loop)}};
}

Outcome loop(TokenCursor& cursor) {
  auto test = TRY(loop_test(cursor));
  // The Do node was handed out earlier in a BlockStart and is out of reach here, so the test
  // travels in the BlockEnd.
  return BlockEnd{.kind = BlockKind::do_loop, .test = std::move(test)};
}

Outcome while_loop(TokenCursor& cursor) {
  auto test = TRY(parse_expression(cursor));
  return BlockStart{BlockKind::while_loop, Stmt{stmt::While{std::move(test), {}}}};
}

Outcome wend(TokenCursor&) { return BlockEnd{BlockKind::while_loop}; }

Outcome with(TokenCursor& cursor) {
  auto object = TRY(parse_expression(cursor));
  return BlockStart{BlockKind::with, Stmt{stmt::With{std::move(object), {}}}};
}

// "End" [ "If" | "Select" | "With" | "Sub" | "Function" | "Property" ]
Outcome end(TokenCursor& cursor) {
  for (const auto& [keyword, block] : ended_blocks) {
    if (cursor.eat_keyword(keyword)) return BlockEnd{block};
  }
  // A bare `End` is a statement that stops the program, so it is accepted when no block word
  // follows and the statement is over.
  if (!cursor.at_statement_end()) return fail(cursor.unexpected("after `End`"));
  return Stmt{stmt::End{}};
}

Outcome exit(TokenCursor& cursor) {
  for (const auto& [keyword, kind] : exit_kinds) {
    if (cursor.eat_keyword(keyword)) return Stmt{stmt::Exit{kind}};
  }
  return fail(cursor.expected("Sub/Function/Property/For/Do after `Exit`"));
}

Outcome go_to(TokenCursor& cursor) {
  auto target = TRY(label(cursor));
  return Stmt{stmt::GoTo{std::move(target)}};
}

// "On" "Error" ( "Resume" "Next" | "GoTo" label )
Outcome on(TokenCursor& cursor) {
  // Other forms, such as `On n GoTo a, b`, are reported as unsupported and not as syntax errors.
  if (!cursor.eat_word("Error")) return unsupported(cursor, "On");
  if (cursor.eat_keyword("Resume")) {
    if (!cursor.eat_keyword("Next")) return fail(cursor.expected("`Next` after `On Error Resume`"));
    return Stmt{stmt::OnError{OnErrorMode::resume_next}};
  }
  if (!cursor.eat_keyword("GoTo")) return unsupported(cursor, "On Error");
  // Has to come before label, which would demand an identifier and turn an unsupported form into a
  // syntax error.
  if (at_other_number(cursor)) return unsupported(cursor, "On Error GoTo line-number");
  auto target = TRY(label(cursor));
  // `On Error GoTo 0` turns error handling off, so the text "0" is not kept as a label here.
  if (target == "0") return Stmt{stmt::OnError{OnErrorMode::disable}};
  return Stmt{stmt::OnError{OnErrorMode::go_to_handler, std::move(target)}};
}

// "Resume" [ "Next" | label ]
Outcome resume(TokenCursor& cursor) {
  // A bare Resume runs the failing statement again, and so it must be told apart before a label is
  // demanded.
  if (cursor.at_statement_end()) return Stmt{stmt::Resume{ResumeMode::retry}};
  if (cursor.eat_keyword("Next")) return Stmt{stmt::Resume{ResumeMode::next}};
  if (at_other_number(cursor)) return unsupported(cursor, "Resume line-number");
  auto target = TRY(label(cursor));
  return Stmt{stmt::Resume{ResumeMode::label, std::move(target)}};
}

}  // namespace korvelin::vba::rules
