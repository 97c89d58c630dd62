/*
 * Builds the statement tree with a stack of open blocks. A header pushes a frame, the statements
 * after it go into the body of the top frame, and an end pops the frame and moves the finished
 * block into the body below. A block therefore joins the tree only when it closes, and
 * `close_unclosed` has to run after the last line for blocks still open to get there. Structural
 * errors are returned, while forced closes and unsupported constructs mark their lines directly.
 */
#include "vba/syntax/block_builder.h"

#include <fmt/format.h>

#include <array>
#include <type_traits>
#include <utility>

#include "support/names.h"
#include "vba/syntax/nesting_limits.h"

namespace korvelin::vba {
namespace {

struct BlockWords {
  BlockKind kind;
  std::string_view start;
  std::string_view end;
};

constexpr auto block_words = [] {
  using enum BlockKind;
  return std::to_array<BlockWords>({
      {if_block, "If", "End If"},
      {select, "Select Case", "End Select"},
      {for_loop, "For", "Next"},
      {do_loop, "Do", "Loop"},
      {while_loop, "While", "Wend"},
      {with, "With", "End With"},
      {sub, "Sub", "End Sub"},
      {function, "Function", "End Function"},
      {property, "Property", "End Property"},
      {enumeration, "Enum", "End Enum"},
      {type, "Type", "End Type"},
  });
}();
// `words_of` uses the enumerator's value as an index, so a row out of order would put the wrong
// words into messages.
static_assert(in_enumerator_order(block_words, &BlockWords::kind));

const BlockWords& words_of(BlockKind kind) { return block_words[std::to_underlying(kind)]; }

ParseError unmatched(std::string_view word, BlockKind kind) {
  return fmt::format("{} without a matching {}", word, words_of(kind).start);
}

// The statements of a single-line If stand on its line.
void place_on_line(stmt::If& block, std::size_t line) {
  for (auto& branch : block.branches) {
    for (auto& statement : branch.body) {
      statement.line = line;
      if (auto* nested = std::get_if<stmt::If>(&statement.node)) place_on_line(*nested, line);
    }
  }
}

}  // namespace

Parsed<void> BlockBuilder::add(ParsedStatement statement) {
  return std::visit([this](auto& piece) { return add_piece(std::move(piece)); }, statement);
}

Parsed<void> BlockBuilder::add_piece(Stmt statement) {
  if (const auto construct = unsupported_construct(statement)) {
    mark_line(LineStatus::Kind::unsupported, std::string(*construct));
  } else if (const auto* select = innermost<stmt::Select>(); select && select->cases.empty()) {
    // There is no body to take the statement here, and `append` would drop it without a word.
    return fail(ParseError("statement before the first Case of a Select Case"));
  }
  append(std::move(statement.node));
  return {};
}

Parsed<void> BlockBuilder::add_piece(BlockStart start) {
  // Procedures do not nest, so a new header ends whatever is open, an earlier procedure included.
  // This comes before the depth check, so that blocks left open above cannot make the header fail.
  if (is_procedure(start.kind)) close_unclosed();
  if (depth() >= max_nesting) return fail(ParseError(blocks_too_deep));
  start.statement.line = line_;
  frames_.push_back(std::move(start));
  return {};
}

Parsed<void> BlockBuilder::add_piece(ElseLine line) {
  const std::string_view word = line.condition ? "ElseIf" : "Else";
  auto* block = innermost<stmt::If>();
  if (!block) return fail(unmatched(word, BlockKind::if_block));
  // A branch without a condition is the Else, and it must stay the last one.
  if (!block->branches.back().condition) return fail(fmt::format("{} cannot follow Else in the same If block", word));
  block->branches.push_back({std::move(line.condition), {}});
  return {};
}

Parsed<void> BlockBuilder::add_piece(CaseLine line) {
  auto* block = innermost<stmt::Select>();
  if (!block) return fail(unmatched("Case", BlockKind::select));
  block->cases.push_back({std::move(line.clauses), {}});
  return {};
}

Parsed<void> BlockBuilder::add_piece(BlockEnd end) {
  bool tested_twice = false;
  for (std::size_t closed = 0; closed < end.count; ++closed) {
    const auto frame = find(end.kind);
    if (!frame) return fail(unmatched(words_of(end.kind).end, end.kind));
    // Blocks opened inside the one that ends are closed by force first. With For and If open, a
    // Next finds the For at 0, closes the If as missing its End If, and then closes the For.
    close_unclosed(*frame + 1);
    // The matched frame is now on top, so `innermost` sees the Do that this Loop ends. If the Do
    // has a condition already, that one is kept, and the error waits until the block is closed so
    // that the nesting stays right.
    if (auto* loop = innermost<stmt::Do>(); loop && end.test.condition) {
      tested_twice = loop->test.condition != nullptr;
      loop->tests_at_loop = !tested_twice;
      if (!tested_twice) loop->test = std::move(end.test);
    }
    close_innermost();
  }
  if (tested_twice) return fail(ParseError("Do and Loop cannot both carry a condition"));
  return {};
}

void BlockBuilder::append(Stmt::Node node) {
  if (auto* single_line = std::get_if<stmt::If>(&node)) place_on_line(*single_line, line_);
  const bool is_error = std::holds_alternative<stmt::SyntaxError>(node);
  if (auto* body = is_error ? body_for_error() : current_body()) body->push_back({std::move(node), line_});
}

void BlockBuilder::close_innermost() {
  // The block is moved out before the pop destroys its frame; after the pop, `current_body` is the
  // body of the enclosing block.
  auto block = std::move(frames_.back().statement);
  frames_.pop_back();
  if (const auto* procedure = block.as<stmt::Procedure>()) {
    // Spans are added as procedures close, hence in order of their last line, which the binary
    // search in Checker::report needs.
    module_.procedure_spans.push_back({procedure->name, block.line, line_});
  }
  if (auto* body = current_body()) body->push_back(std::move(block));
}

void BlockBuilder::close_unclosed(std::size_t depth) {
  while (frames_.size() > depth) {
    const auto& frame = frames_.back();
    // The mark goes on the line that opened the block. It is set before the close, which destroys
    // the frame that `frame` refers to.
    set_line_status(frame.statement.line, LineStatus::Kind::error,
                    fmt::format("unclosed block — missing {}", words_of(frame.kind).end));
    close_innermost();
  }
}

std::optional<std::size_t> BlockBuilder::find(BlockKind kind) const {
  for (auto index = frames_.size(); index-- > 0;) {
    if (frames_[index].kind == kind) return index;
  }
  return std::nullopt;
}

StmtList* BlockBuilder::current_body() { return body_at(frames_.size()); }

StmtList* BlockBuilder::body_for_error() {
  // Steps down past several frames if a Select without a Case was opened directly inside another.
  auto depth = frames_.size();
  while (depth > 0 && is_before_first_case(frames_[depth - 1])) --depth;
  return body_at(depth);
}

bool BlockBuilder::is_before_first_case(const BlockStart& frame) {
  const auto* select = std::get_if<stmt::Select>(&frame.statement.node);
  return select && select->cases.empty();
}

StmtList* BlockBuilder::body_at(std::size_t depth) {
  if (depth == 0) return &module_.statements;
  return std::visit(
      []<class Block>(Block& block) -> StmtList* {
        if constexpr (std::is_same_v<Block, stmt::If>) {
          // The newest branch or Case receives the statements. An If must come with its first
          // branch, as `back` needs one.
          return &block.branches.back().body;
        } else if constexpr (std::is_same_v<Block, stmt::Select>) {
          return block.cases.empty() ? nullptr : &block.cases.back().body;
        } else if constexpr (requires { block.body; }) {
          return &block.body;
        } else {
          return nullptr;
        }
      },
      frames_[depth - 1].statement.node);
}

void BlockBuilder::set_line_status(std::size_t line, LineStatus::Kind kind, std::string text) {
  auto& status = module_.line_statuses[line];
  // Only a kind later in the enumeration replaces a status, so of two errors on one line the first
  // text stays.
  if (kind > status.kind) status = {kind, std::move(text)};
}

}  // namespace korvelin::vba
