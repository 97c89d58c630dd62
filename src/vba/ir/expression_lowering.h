// Lowers expressions, member paths and argument lists into the current block.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "vba/ir/procedure_builder.h"
#include "vba/syntax/expression.h"

namespace korvelin::vba {

class ExpressionLowering {
 public:
  explicit ExpressionLowering(ProcedureBuilder& builder) : builder_(builder) {}

  // A literal stays an operand; anything else ends in a fresh temporary.
  IrValue value(const Expr& expression);
  IrPath path(const Expr& expression);
  IrValue argument_value(const Argument& argument);

  // These two lower the arguments and leave the statement for the caller to emit.
  ir::CallNamed named_call(const Expr& callee, std::span<const Argument> arguments);
  ir::PathAccess path_call(IrPath callee, std::span<const Argument> arguments);

  IrValue intrinsic(std::string_view name, std::vector<IrArgument> arguments);
  IrValue binary(IrValue left, BinaryOp op, IrValue right);

  void enter_with(IrValue object) { with_objects_.push_back(object); }
  void leave_with() { with_objects_.pop_back(); }

 private:
  IrValue operation(const Expr& expression);
  IrValue type_test(const Expr& expression);
  IrValue member_value(const Expr& expression);
  IrValue call_value(const Expr& expression);
  IrValue leaf(const Expr& expression);
  IrValue unary(UnaryOp op, IrValue operand);

  PathSegment root(const Expr* expression);
  void extend(IrPath& path, const Expr& suffix);
  IrArguments arguments(std::span<const Argument> written);
  void add_argument(IrArguments& arguments, const Argument& written, IrValue value);

  ProcedureBuilder& builder_;
  std::vector<IrValue> with_objects_;
};

bool is_name(const Expr& expression, std::string_view name);
// `Err.member`, whatever the member.
bool is_err_member(const Expr& expression);
std::optional<ErrProperty> err_property(std::string_view member);

}  // namespace korvelin::vba
