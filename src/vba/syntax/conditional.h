// Conditional compilation: which lines `#If`, `#ElseIf`, `#Else` and `#Const` leave in the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vba/syntax/tokens/token.h"
#include "vba/syntax/tokens/token_cursor.h"

namespace korvelin::vba {

// Lower-case names; every value but 0 is true.
using CompileConstants = std::map<std::string, std::int64_t, std::less<>>;

// A condition that cannot be evaluated keeps all branches of its `#If`. Malformed and stray directives are ignored.
class Conditionals {
 public:
  // Takes a line whose first token is a directive.
  void apply(const LogicalLine& line);

  bool is_active() const { return frames_.empty() || frames_.back().active; }
  // Why a line is left out, with the constants in force.
  std::string describe_skipped() const;

  // A later branch of an undetermined `#If` may declare a procedure that an earlier one has declared already. These
  // tell whether a procedure's header or end is such a repetition, to be left out.
  bool absorbs_procedure_start();
  bool absorbs_procedure_end();

 private:
  struct Frame {
    bool enclosing_active = true;
    bool active = false;
    bool taken = false;
    bool undetermined = false;
    bool is_alternative = false;
    std::size_t absorbed_procedures = 0;
  };

  void enter_branch(Frame& frame, TokenCursor condition) const;
  void enter_alternative(Frame& frame, const TokenCursor* condition) const;
  void define(TokenCursor cursor);

  CompileConstants constants_{{"mac", 0}, {"vba7", 1}, {"win16", 0}, {"win32", 1}, {"win64", 1}};
  std::vector<Frame> frames_;
};

}  // namespace korvelin::vba
