// A compiled procedure: a graph of basic blocks, and the declarations its frame is built from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vba/ir/const_expr.h"
#include "vba/ir/statement.h"

namespace korvelin::vba {

// The statements [start, end) of a block. Resume goes back to the start and Resume Next on to the end.
struct StatementSpan {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

// Statements that evaluate an expression for an enclosing construct, which decides where Resume Next goes on.
struct Region {
  struct ConditionTarget {
    BlockId target;
  };
  struct WithObject {
    TempId object;
  };
  struct ForInit {
    BlockId body;
    BlockId increment;
    BlockId exit;
  };
  using Construct = std::variant<ConditionTarget, WithObject, ForInit>;

  StatementSpan span;
  Construct construct;
};

struct IrBlock {
  std::vector<IrStatement> statements;
  Terminator terminator;
  std::vector<StatementSpan> spans;  // One for each simple source statement, in order.
  std::vector<Region> regions;       // In order.

  const StatementSpan* find_statement_span(std::uint32_t index) const;
  const Region* find_region(std::uint32_t index) const;
  // The end of the last span that ends at or before the index; 0 without one.
  std::uint32_t end_of_previous_span(std::uint32_t index) const;
};

struct IrParameter {
  enum class Kind : std::uint8_t {
    required,
    array,  // Written `name()`; it takes any value.
    optional,
    optional_not_constant,  // Its default cannot be folded.
    param_array,
  };

  Word name;
  NameSlot slot = 0;
  Kind kind = Kind::required;
  std::optional<DeclaredType> type{};  // None when the As clause does not resolve.
  ConstExpr default_value{};           // Empty without one.
  bool by_val = false;
};

// What a procedure says of one of the names it uses.
struct LocalName {
  Word name;
  std::optional<DeclaredType> type{};  // Of a parameter or a scalar local.
  bool is_parameter = false;
  bool is_static = false;
  bool is_constant = false;
};

struct StopReason {
  std::string code;
  std::uint32_t line = 0;  // 0 when unknown.
};

struct Procedure {
  std::string name;
  ProcedureKind kind = ProcedureKind::sub;
  std::vector<IrParameter> parameters;
  std::optional<DeclaredType> return_type;
  std::vector<LocalName> names;  // The first is the procedure's own.
  std::vector<IrBlock> blocks;   // The first is the entry.
  std::uint32_t temp_count = 0;
  std::uint32_t iterator_count = 0;
  StopReason stop_reason;  // The first place where the lowering stopped.
  // The constructs in the body that the engine does not run, whether or not the lowering got as far as them.
  std::vector<std::string> unsupported_codes;
};

inline constexpr NameSlot own_name_slot = 0;

}  // namespace korvelin::vba
