// Folds the headers, clauses and ends of blocks into a tree, and reports what breaks the structure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "vba/syntax/parsed_module.h"
#include "vba/syntax/statements/statement_parser.h"

namespace korvelin::vba {

// Forgiving: a block whose end never comes is closed by force, so the tree is always complete.
class BlockBuilder {
 public:
  explicit BlockBuilder(ParsedModule& module) : module_(module) {}

  // The logical line that the following calls speak of.
  void move_to_line(std::size_t line) { line_ = line; }

  // A statement that breaks the structure is dropped and the error returned.
  Parsed<void> add(ParsedStatement statement);
  // Appends to the innermost body, with no checks.
  void append(Stmt::Node node);
  void mark_line(LineStatus::Kind kind, std::string text) { set_line_status(line_, kind, std::move(text)); }

  int depth() const { return static_cast<int>(frames_.size()); }
  bool is_inside(BlockKind kind) const { return find(kind).has_value(); }

  template <class Block>
  Block* innermost() {
    return frames_.empty() ? nullptr : std::get_if<Block>(&frames_.back().statement.node);
  }

  void close_innermost();
  // Closes by force every block above the given depth.
  void close_unclosed(std::size_t depth = 0);

 private:
  Parsed<void> add_piece(Stmt statement);
  Parsed<void> add_piece(BlockStart start);
  Parsed<void> add_piece(ElseLine line);
  Parsed<void> add_piece(CaseLine line);
  Parsed<void> add_piece(BlockEnd end);

  std::optional<std::size_t> find(BlockKind kind) const;
  // Null between a Select Case and its first Case.
  StmtList* current_body();
  // A syntax error between a Select Case and its first Case goes before the Select, where a run meets it.
  StmtList* body_for_error();
  static bool is_before_first_case(const BlockStart& frame);
  // Of the frame at depth - 1; the module's at depth 0.
  StmtList* body_at(std::size_t depth);
  void set_line_status(std::size_t line, LineStatus::Kind kind, std::string text);

  ParsedModule& module_;
  std::vector<BlockStart> frames_;
  std::size_t line_ = 0;
};

constexpr bool is_procedure(BlockKind kind) {
  return kind == BlockKind::sub || kind == BlockKind::function || kind == BlockKind::property;
}

}  // namespace korvelin::vba
