/*
 * Turns expression trees into intermediate statements through the ProcedureBuilder and hands back
 * an IrValue for each result. `value` dispatches on the kind of node: literals, names and
 * operators are lowered directly, while members, bangs and most calls go through `path`, which
 * flattens a chain into a root followed by segments. Operands and arguments are lowered in source
 * order, because lowering them is what emits their statements. The only state kept between calls
 * is the stack of With objects, which the caller must enter before lowering the body of a With and
 * leave after it.
 */
#include "vba/ir/expression_lowering.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "support/ascii.h"
#include "vba/ir/folding.h"

namespace korvelin::vba {
namespace {

PathSegment value_root(IrValue value) { return {.kind = PathSegment::Kind::root_value, .value = value}; }

// The kinds that hang on an operand to their left. That operand is null for a member that starts
// with a dot inside a With.
bool is_suffix(const Expr& expression) {
  return expression.kind == ExprKind::member || expression.kind == ExprKind::bang || expression.kind == ExprKind::call;
}

// `Application.Index(m, 1)(2)`: the host is asked for the array, and the engine indexes it.
bool indexes_application_result(const Expr& call) {
  // A subscript has no name, so a call with a named argument is not taken for indexing.
  const auto is_named = [](const Argument& argument) { return !argument.name.empty(); };
  if (call.operand->kind != ExprKind::call || std::ranges::any_of(call.arguments, is_named)) return false;
  // Walks down to the leftmost name: from `Application.WorksheetFunction.Index` over
  // WorksheetFunction to Application. A member without an operand ends the walk and then matches
  // neither name.
  const auto* root = call.operand->operand.get();
  while (root->kind == ExprKind::member && root->operand) root = root->operand.get();
  return is_name(*root, "Application") || is_name(*root, "WorksheetFunction");
}

}  // namespace

bool is_name(const Expr& expression, std::string_view name) {
  return expression.kind == ExprKind::name && equal_ignoring_ascii_case(expression.text, name);
}

// Inside `With Err`, `.Number` has no operand, so it does not count here and is lowered as an
// ordinary path.
bool is_err_member(const Expr& expression) {
  return expression.kind == ExprKind::member && expression.operand && is_name(*expression.operand, "Err");
}

std::optional<ErrProperty> err_property(std::string_view member) {
  if (equal_ignoring_ascii_case(member, "Number")) return ErrProperty::number;
  if (equal_ignoring_ascii_case(member, "Description")) return ErrProperty::description;
  if (equal_ignoring_ascii_case(member, "Source")) return ErrProperty::source;
  return std::nullopt;
}

// This and `operation` recurse as deep as the tree is tall, so they leave everything bulky to other functions.
IrValue ExpressionLowering::value(const Expr& expression) {
  switch (expression.kind) {
    case ExprKind::paren:
      return value(*expression.operand);
    case ExprKind::unary:
    case ExprKind::binary:
      return operation(expression);
    case ExprKind::type_of_is:
      return type_test(expression);
    case ExprKind::me:
    case ExprKind::member:
    case ExprKind::bang:
      return member_value(expression);
    case ExprKind::call:
      return call_value(expression);
    default:
      return leaf(expression);
  }
}

IrValue ExpressionLowering::operation(const Expr& expression) {
  if (expression.kind == ExprKind::unary) {
    // `-5` becomes one literal and emits nothing; `-x` and `Not 5` need a statement.
    return is_signed_number(expression) ? leaf(expression) : unary(expression.unary_op, value(*expression.operand));
  }
  // A statement of its own fixes the order: C++ does not say which argument of a call is evaluated
  // first, and the left operand must emit its code before the right.
  const auto left = value(*expression.operand);
  return binary(left, expression.binary_op, value(*expression.right));
}

// Whatever is neither a literal nor `New` is read as a name, so a kind of expression that reaches
// this point must carry that name in its text.
IrValue ExpressionLowering::leaf(const Expr& expression) {
  if (auto literal = literal_operand(expression)) return builder_.literal(std::move(*literal));
  if (expression.kind == ExprKind::new_object) return builder_.compute(ir::NewObject{expression.text, {}});
  return builder_.compute(ir::LoadName{builder_.name(expression.text), {}});
}

IrValue ExpressionLowering::unary(UnaryOp op, IrValue operand) { return builder_.compute(ir::Unary{operand, {}, op}); }

IrValue ExpressionLowering::binary(IrValue left, BinaryOp op, IrValue right) {
  // `Is` compares references, so both sides are marked as objects before the comparison is
  // emitted.
  if (op == BinaryOp::is) {
    builder_.mark_object(left);
    builder_.mark_object(right);
  }
  return builder_.compute(ir::Binary{left, right, {}, op});
}

IrValue ExpressionLowering::intrinsic(std::string_view name, std::vector<IrArgument> arguments) {
  return builder_.compute(ir::CallNamed{builder_.name(name), {std::move(arguments), {}}, {}});
}

// `TypeOf x Is T` becomes a call of an intrinsic with two arguments: the object, and the name T as
// a text literal.
IrValue ExpressionLowering::type_test(const Expr& expression) {
  const auto operand = value(*expression.operand);
  builder_.mark_object(operand);
  return intrinsic(typeof_is_intrinsic, {{operand}, {builder_.literal({Literal::Kind::text, expression.text})}});
}

IrValue ExpressionLowering::member_value(const Expr& expression) {
  if (!is_err_member(expression)) return builder_.compute(ir::PathAccess{path(expression)});
  const auto property = err_property(expression.text);
  // Even after the stop a value has to be returned, so the read falls back to Number.
  if (!property) builder_.stop("err-member-unsupported");
  return builder_.compute(ir::ErrRead{{}, property.value_or(ErrProperty::number)});
}

IrValue ExpressionLowering::call_value(const Expr& expression) {
  const auto& callee = *expression.operand;
  // A bare name before the parentheses gives a CallNamed, whether `a(1)` calls a function or
  // indexes an array; the syntax does not tell them apart.
  if (callee.kind == ExprKind::name) return builder_.compute(named_call(callee, expression.arguments));
  // For `Application.Index(m, 1)(2)` the inner call is computed first, and its result is the root
  // of a path that takes the argument 2. Any other callee stays an unevaluated path, so its last
  // member and the arguments end up in one statement.
  auto callee_path = indexes_application_result(expression) ? IrPath{value_root(value(callee))} : path(callee);
  auto call = path_call(std::move(callee_path), expression.arguments);
  // Tells `x.f()` from `x.f`, which otherwise lower to the same path without arguments.
  call.empty_call = expression.arguments.empty();
  return builder_.compute(std::move(call));
}

ir::CallNamed ExpressionLowering::named_call(const Expr& callee, std::span<const Argument> written) {
  auto lowered = arguments(written);
  // The marks apply to a lowered value, so they come after the arguments. Only the first
  // positional argument counts; if all are named, nothing is marked.
  if (!lowered.positional.empty()) {
    const auto first = lowered.positional.front().value;
    if (is_name(callee, "CallByName")) builder_.mark_object(first);
    if (is_name(callee, "IsObject") || is_name(callee, "TypeName")) builder_.mark_indexed_object(first);
  }
  return {builder_.name(callee.text), std::move(lowered), {}};
}

ir::PathAccess ExpressionLowering::path_call(IrPath callee, std::span<const Argument> written) {
  auto lowered = arguments(written);
  // A path has at least its root, so there is a last segment. It is a reference into `callee` and
  // must not be used once the path is moved below. Its key is already in lower case, which is why
  // a plain comparison is enough.
  const auto& last = callee.back();
  if (last.kind == PathSegment::Kind::member && last.word.key == "callbyname" && !lowered.positional.empty()) {
    builder_.mark_object(lowered.positional.front().value);
  }
  return {std::move(callee), std::move(lowered)};
}

IrPath ExpressionLowering::path(const Expr& expression) {
  std::vector<const Expr*> suffixes;
  const auto* base = &expression;
  // Collects the suffixes from the outside in, in a loop, so a long chain does not deepen the
  // recursion. `a.b(1).c` yields c, (1), b; applied in reverse they give root a, member b, index
  // 1, member c. Parentheses within the chain are dropped. A chain that starts with a dot ends
  // with a null base, which `root` takes for the With object.
  for (; base && (is_suffix(*base) || base->kind == ExprKind::paren); base = base->operand.get()) {
    if (is_suffix(*base)) suffixes.push_back(base);
  }
  IrPath path{root(base)};
  for (const auto* suffix : std::views::reverse(suffixes)) extend(path, *suffix);
  return path;
}

// No expression stands for the object of the innermost With.
PathSegment ExpressionLowering::root(const Expr* expression) {
  if (!expression) {
    // The last object entered belongs to the innermost With.
    if (!with_objects_.empty()) return value_root(with_objects_.back());
    builder_.stop("with-relative-member-outside-with");
    return value_root({});
  }
  // Anything but a name or Me is computed first, and the path starts from its result. A name is
  // not read here: its segment carries both the word and the slot.
  if (expression->kind != ExprKind::name && expression->kind != ExprKind::me) return value_root(value(*expression));
  const auto name = builder_.name(expression->kind == ExprKind::me ? "Me" : std::string_view(expression->text));
  return {PathSegment::Kind::root_name, make_word(name.text), {IrValue::Kind::name, name.slot}};
}

void ExpressionLowering::extend(IrPath& path, const Expr& suffix) {
  if (suffix.kind != ExprKind::call) {
    const auto kind = suffix.kind == ExprKind::member ? PathSegment::Kind::member : PathSegment::Kind::bang;
    path.push_back({kind, make_word(suffix.text)});
    return;
  }
  // The path is moved into the call and, when there are only positional arguments, moved back out
  // with an index segment added, so nothing is emitted for this step yet. Named arguments do not
  // fit in an index segment, so that call is computed at once and its result becomes the new root:
  // `a.f(x:=1).b` becomes a call of `a.f`, then member b of the temporary.
  auto call = path_call(std::move(path), suffix.arguments);
  if (call.arguments.named.empty()) {
    path = std::move(call.path);
    path.push_back({.kind = PathSegment::Kind::index, .arguments = std::move(call.arguments.positional)});
  } else {
    path = {value_root(builder_.compute(std::move(call)))};
  }
}

IrValue ExpressionLowering::argument_value(const Argument& argument) {
  // An omitted argument, as the first in `f(, 2)`, keeps its position through a `missing` literal.
  return argument.value ? value(*argument.value) : builder_.literal({Literal::Kind::missing});
}

IrArguments ExpressionLowering::arguments(std::span<const Argument> written) {
  IrArguments lowered;
  for (const auto& argument : written) add_argument(lowered, argument, argument_value(argument));
  return lowered;
}

void ExpressionLowering::add_argument(IrArguments& arguments, const Argument& written, IrValue value) {
  IrArgument argument{value};
  // Decides what a ByRef parameter could write back to: a variable for a name, the origin of the
  // value for a call or for a member with a written object. ByVal arguments, literals, operators
  // and parenthesised expressions such as `(x)` keep the default target, although `value` itself
  // ignores the parentheses.
  if (const auto* source = written.value.get(); source && written.passing != ArgPassing::by_val) {
    if (source->kind == ExprKind::name) {
      argument = {value, IrArgument::Target::variable, builder_.name(source->text).slot};
    } else if (source->kind == ExprKind::call || (source->kind == ExprKind::member && source->operand)) {
      argument.target = IrArgument::Target::origin;
    }
  }
  if (written.name.empty()) return arguments.positional.push_back(argument);
  arguments.named.push_back({make_word(written.name), argument});
}

}  // namespace korvelin::vba
