// Collects the blocks, temporaries and names of the procedure being lowered.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vba/ir/procedure.h"

namespace korvelin::vba {

// The literals of a module, each kept once.
class LiteralPool {
 public:
  IrValue intern(Literal literal);
  std::vector<Literal> take() &&;

 private:
  std::map<Literal, std::uint32_t> indexes_;
};

// A stop ends the current block where it stands and the lowering goes on in a block that nothing reaches but labels.
class ProcedureBuilder {
 public:
  // A point in the statements of a block.
  struct Mark {
    BlockId block;
    std::uint32_t index;
  };

  ProcedureBuilder(Procedure& procedure, LiteralPool& literals);

  IrValue literal(Literal literal) { return literals_.intern(std::move(literal)); }
  Name name(std::string_view text);
  LocalName& local(NameSlot slot) { return procedure_.names[slot]; }
  TempId new_temp();
  std::uint32_t new_iterator() { return procedure_.iterator_count++; }

  BlockId new_block();
  BlockId current_block() const { return current_; }
  void switch_to(BlockId block) { current_ = block; }
  // Keeps a terminator that the current block already has, such as that of an Exit.
  void terminate(Terminator terminator);
  // Jumps to the block and goes on in it.
  void continue_in(BlockId block);

  void emit(IrStatement statement);
  // Emits a statement whose `dest` is yet to be chosen, and gives its result.
  template <class Statement>
  IrValue compute(Statement statement) {
    const auto dest = new_temp();
    statement.dest = dest;
    emit(std::move(statement));
    return {IrValue::Kind::temp, dest};
  }
  // The value in a temporary that may be read any number of times.
  IrValue materialise(IrValue value);
  // Tells the call or the path that produced the value that a reference is wanted, not its default value.
  void mark_object(IrValue value);
  // The same, only for a producer that has arguments.
  void mark_indexed_object(IrValue value);

  Mark mark() const;
  // Both cover what the marked block has gained since the mark, if anything.
  void add_span(Mark start);
  void add_region(Mark start, Region::Construct construct);

  // The source line of the statement being lowered, which a stop reports.
  void set_line(std::uint32_t line) { line_ = line; }
  void stop(std::string code);
  // Blocks that are still open return.
  void finish();

 private:
  IrStatement* producer_of(IrValue value);
  StatementSpan span_since(Mark start) const;

  Procedure& procedure_;
  LiteralPool& literals_;
  std::unordered_map<std::string, NameSlot> slots_;
  std::vector<Mark> producers_;  // By temporary.
  BlockId current_ = 0;
  std::uint32_t line_ = 0;
};

}  // namespace korvelin::vba
