/*
 * Builds the IrModule for one parsed module by visiting its top-level statements in order, each
 * overload of `add` handling one kind of declaration. The options are read first, because array
 * bounds and procedure bodies depend on Option Base. Procedures are lowered through a
 * ProcedureBuilder of their own but share one literal pool, which is moved into the module only
 * after the last of them. Declarations that cannot be resolved are left out or given Variant,
 * while diagnostics come from a separate check of the parsed tree.
 */
#include "vba/ir/module_lowering.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "support/ascii.h"
#include "support/result.h"
#include "support/saturating.h"
#include "vba/ir/folding.h"
#include "vba/ir/procedure_builder.h"
#include "vba/ir/statement_lowering.h"
#include "vba/syntax/compile_checks.h"

namespace korvelin::vba {
namespace {

bool has_option(const ParsedModule& parsed, std::string_view setting, std::string_view value) {
  return std::ranges::any_of(parsed.statements, [&](const Stmt& statement) {
    const auto* option = statement.as<stmt::Option>();
    // An option of a single word, such as `Option Explicit`, is passed over before its second word
    // is read.
    return option && option->words.size() > 1 && equal_ignoring_ascii_case(option->words[0], setting) &&
           equal_ignoring_ascii_case(option->words[1], value);
  });
}

// `Attribute Item.VB_UserMemId = 0` in the body of a procedure makes Item the default member.
std::optional<Word> default_member_of(const stmt::Procedure& procedure) {
  for (const auto& statement : procedure.body) {
    const auto* attribute = statement.as<stmt::Attribute>();
    if (!attribute || !attribute->value) continue;
    const std::string_view name = attribute->name;
    // The last dot separates the member from the attribute, so only the part before it becomes the
    // default member. An attribute without a dot names no member and is skipped.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || !equal_ignoring_ascii_case(name.substr(dot + 1), "VB_UserMemId")) continue;
    if (attribute->value->kind == ExprKind::number_literal && attribute->value->text == "0") {
      return make_word(name.substr(0, dot));
    }
  }
  return std::nullopt;
}

// A WithEvents variable is an object whatever its As clause says, so an unresolved class name does
// not matter there.
std::optional<DeclaredType> variable_type(const Declarator& declarator) {
  return declarator.with_events ? DeclaredType{TypeKind::object}
                                : resolve_variable_type(declarator.name, declarator.type);
}

bool is_array(const Declarator& declarator) { return declarator.bounds && !declarator.with_events; }

IrParameter lower_parameter(const Parameter& written, ProcedureBuilder& builder) {
  using Kind = IrParameter::Kind;
  // Asking the builder for the name gives the parameter its slot, and the local behind that slot
  // is filled in at the end.
  IrParameter parameter{make_word(written.name), builder.name(written.name).slot};
  if (written.param_array || written.is_array) {
    parameter.kind = written.param_array ? Kind::param_array : Kind::array;
    // A ParamArray or an array parameter is Variant here, whatever element type is written.
    parameter.type = DeclaredType{};
  } else {
    parameter.type = resolve_variable_type(written.name, written.type);
    parameter.by_val = written.passing == ArgPassing::by_val;
    if (written.optional) {
      // Without a written default this holds an empty expression, not none, so a bare `Optional x`
      // is still `optional`. None arises only from a default that does not fold, which gives
      // `optional_not_constant`.
      auto default_value = written.default_value ? fold_constant(*written.default_value) : ConstExpr{};
      parameter.kind = default_value ? Kind::optional : Kind::optional_not_constant;
      if (default_value) parameter.default_value = std::move(*default_value);
    }
  }
  auto& local = builder.local(parameter.slot);
  local.is_parameter = true;
  // The first type stays if the same slot comes up again.
  if (!local.type) local.type = parameter.type;
  return parameter;
}

void declare_locals(const stmt::Dim& dim, bool all_static, ProcedureBuilder& builder) {
  for (const auto& declarator : dim.declarators) {
    auto& local = builder.local(builder.name(declarator.name).slot);
    // A type that is already set stays, be it from the parameter list or an earlier Dim. An array
    // gets no scalar type.
    if (!local.type && !is_array(declarator)) local.type = variable_type(declarator);
    // In a procedure declared Static every local keeps its value, but a parameter is filled anew
    // by each call and so never becomes static.
    if (!local.is_parameter && (all_static || dim.modifier == DeclModifier::static_storage)) local.is_static = true;
  }
}

// Serves for one module: `lower` moves the results out, which is why it can be called only on an
// rvalue.
class ModuleLowering {
 public:
  explicit ModuleLowering(const ParsedModule& parsed) : parsed_(parsed) {}

  IrModule lower() && {
    // Must precede the visit below: bounds without a written lower limit take this value.
    module_.option_base = has_option(parsed_, "Base", "1") ? 1 : 0;
    module_.option_compare_text = has_option(parsed_, "Compare", "Text");
    for (const auto& statement : parsed_.statements) {
      std::visit([this](const auto& node) { add(node); }, statement.node);
    }
    // Only now is the pool complete, since each procedure may have added literals to it.
    module_.literals = std::move(literals_).take();
    module_.diagnostics = check_compile_rules(parsed_);
    return std::move(module_);
  }

 private:
  // Outside a procedure, a statement that declares nothing has no effect.
  void add(const auto&) {}

  void add(const stmt::Dim& dim) {
    const bool is_public = dim.modifier == DeclModifier::public_scope;
    for (const auto& declarator : dim.declarators) {
      is_array(declarator) ? add_array(declarator, is_public) : add_variable(declarator, is_public);
    }
  }

  void add_variable(const Declarator& declarator, bool is_public) {
    const bool is_new = !declarator.with_events && declarator.type && declarator.type->is_new;
    auto type = variable_type(declarator);
    auto name = make_word(declarator.name);
    // `As New Foo` resolves to no type but is kept, as Variant along with its class name. Other
    // unresolved types drop the variable, and they do so before its key is taken. Of several
    // variables with one key, such as `n` and `n&`, the first is kept.
    if ((!type && !is_new) || !variable_keys_.insert(name.key).second) return;
    module_.variables.push_back(
        {std::move(name), type.value_or(DeclaredType{}), is_new ? declarator.type->name : "", is_public});
  }

  void add_array(const Declarator& declarator, bool is_public) {
    if (auto type = resolve_type(declarator.name, declarator.type)) {
      // Bounds that do not fold leave the array in place with an empty list. Only an unresolved
      // element type drops it.
      auto bounds = fold_bounds(*declarator.bounds).value_or(std::vector<ConstBound>{});
      module_.arrays.push_back({make_word(declarator.name), std::move(bounds), std::move(*type), is_public});
    }
  }

  std::optional<std::vector<ConstBound>> fold_bounds(const std::vector<ArrayBound>& written) const {
    std::vector<ConstBound> bounds;
    for (const auto& bound : written) {
      auto& folded = bounds.emplace_back();
      // `Dim a(5)` runs from 1 to 5 under Option Base 1, otherwise from 0 to 5. One bound that
      // does not fold gives up the whole list.
      folded.lower = {number_literal(module_.option_base)};
      if (bound.lower) folded.lower = TRY_OPTIONAL(fold_constant(*bound.lower));
      folded.upper = TRY_OPTIONAL(fold_constant(*bound.upper));
    }
    return bounds;
  }

  void add(const stmt::Const& constants) {
    for (const auto& item : constants.items) {
      // A constant whose value does not fold is left out; one whose type does not resolve is kept
      // as Variant.
      if (auto value = fold_constant(*item.value)) {
        module_.constants.push_back({make_word(item.name), resolve_type(item.name, item.type).value_or(DeclaredType{}),
                                     std::move(*value), constants.modifier == DeclModifier::public_scope});
      }
    }
  }

  // A member without a value follows the one before it, which is known here only while all values are integers.
  void add(const stmt::Enum& enumeration) {
    EnumDecl declaration{make_word(enumeration.name), {}};
    ConstExpr next{number_literal(0)};
    // The value before the first member is taken as -1, so that a first member without a value is
    // 0.
    std::optional<std::int64_t> previous = -1;
    for (const auto& member : enumeration.members) {
      auto name = make_word(member.name);
      declaration.member_keys.push_back(name.key);
      auto value = member.value ? fold_constant(*member.value) : next;
      if (!value) break;
      // Tested before `previous` moves on. The saturating addition below would otherwise hide the
      // overflow by staying at the largest value.
      if (!member.value && previous == std::numeric_limits<std::int64_t>::max()) declaration.overflows = true;
      // For `A`, `B = 5`, `C` the values are 0, 5 and 6. After `B = X` the number is unknown, so C
      // becomes the expression `b 1 +`, to be evaluated later. Once unknown, `previous` stays so,
      // and each later member without a value refers to the one before it by name.
      if (previous) previous = member.value ? integer_literal(*member.value) : saturating_add(*previous, 1);
      next = previous ? ConstExpr{number_literal(saturating_add(*previous, 1))}
                      : ConstExpr{ConstName{name.key}, number_literal(1), BinaryOp::add};
      module_.constants.push_back({std::move(name), {TypeKind::long_integer}, std::move(*value), true});
    }
    module_.enums.push_back(std::move(declaration));
  }

  void add(const stmt::Type& type) {
    UserType declaration{make_word(type.name), {}};
    for (const auto& field : type.fields) {
      const auto resolved =
          field.fixed_length.empty() ? resolve_type_name(field.type_name) : resolve_fixed_string(field.fixed_length);
      std::vector<FixedBound> bounds;
      // A field written as `x(3)` starts at Option Base, as array variables do.
      for (const auto& [lower, upper] : field.bounds) bounds.push_back({lower.value_or(module_.option_base), upper});
      declaration.fields.push_back(
          {make_word(field.name), resolved.value_or(DeclaredType{}), field.is_array, std::move(bounds)});
    }
    module_.types.push_back(std::move(declaration));
  }

  void add(const stmt::Declare& declare) {
    const auto entry = declare.alias.value_or(std::string(without_type_mark(declare.name)));
    module_.declares.push_back({make_word(declare.name), declare.library, entry, declare.is_function,
                                declare.modifier == DeclModifier::private_scope});
  }

  void add(const stmt::Implements& implements) { module_.interfaces.push_back(implements.interface_name); }

  void add(const stmt::Procedure& written) {
    // The builder works on this element in place, so nothing may be added to `procedures` until
    // the body is lowered: growth of the vector would move it.
    auto& procedure = module_.procedures.emplace_back();
    procedure.name = without_type_mark(written.name);
    procedure.kind = written.kind;
    // An As clause overrides a mark on the name. A result declared as an array sets no return type
    // here, and the mark is not consulted either.
    if (written.return_type && !written.return_type->is_array) {
      procedure.return_type = resolve_variable_type(written.return_type);
    } else if (const auto mark = written.return_type ? std::nullopt : type_of_mark(written.name)) {
      procedure.return_type = resolve_type_name(*mark);
    }
    ProcedureBuilder builder(procedure, literals_);
    // Parameters come before the locals, because `declare_locals` relies on their types and on
    // `is_parameter` being set already.
    for (const auto& parameter : written.parameters)
      procedure.parameters.push_back(lower_parameter(parameter, builder));
    // Flattening also reaches a Dim inside an If or a loop, as a VBA variable belongs to the whole
    // procedure. All locals have their types before the body is lowered, so the position of a Dim
    // does not matter.
    for (const auto* statement : flatten(written.body)) {
      if (const auto* dim = statement->as<stmt::Dim>()) declare_locals(*dim, written.is_static, builder);
      if (auto code = unsupported_code(*statement)) procedure.unsupported_codes.push_back(std::move(*code));
    }
    lower_body(written.body, parsed_, module_.option_base, builder);
    // The first procedure that carries the attribute decides.
    if (!module_.default_member) module_.default_member = default_member_of(written);
  }

  // Borrowed, so the parsed module must outlive this object.
  const ParsedModule& parsed_;
  IrModule module_;
  LiteralPool literals_;
  // Keys of the module variables kept so far; arrays and constants are not entered.
  std::unordered_set<std::string> variable_keys_;
};

}  // namespace

IrModule lower_module(const ParsedModule& parsed) { return ModuleLowering(parsed).lower(); }

}  // namespace korvelin::vba
