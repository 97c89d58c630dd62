/*
 * Evaluates the module constants of a program once, at construction, and later the expressions for
 * array bounds and parameter defaults. An expression is a postfix list of nodes run over a small
 * operand stack, where names are looked up among the constants defined so far. Results lie in a
 * table for each module and in one public table, which the lookups only read.
 */
#include "vba/interpreter/state/constants.h"

#include <utility>

#include "support/overloaded.h"
#include "vba/interpreter/state/conversions.h"
#include "vba/runtime/operators.h"

namespace korvelin::vba {
namespace {

std::optional<Variant> unless_failed(Fallible<Variant> result) {
  return result ? std::optional(std::move(*result)) : std::nullopt;
}

}  // namespace

Constants::Constants(const Program& program, const RunLocale& locale)
    : program_(program), locale_(locale), by_module_(program.modules().size()) {
  std::vector<std::pair<const ConstDecl*, std::uint32_t>> pending;
  for (const auto& module : program.modules()) {
    for (const auto& constant : module.ir().constants) {
      if (is_literal(constant.value)) {
        // A literal that cannot be evaluated is still defined, with a default Variant.
        define(constant, module.index, evaluate(constant.value, module.index).value_or(Variant()));
      } else {
        pending.emplace_back(&constant, module.index);
      }
    }
  }
  // A constant may name one declared after it, so the rest are tried again until a round defines none.
  const auto try_to_define = [this](const auto& entry) {
    const auto [constant, module] = entry;
    auto value = evaluate(constant->value, module, Qualifiers::kept);
    if (value) define(*constant, module, std::move(*value));
    return value.has_value();
  };
  // With A = B + 1, B = C and C = 2, C is a literal and defined already. Round one fails on A and
  // defines B as 2, and round two defines A as 3. Constants that name each other in a circle never
  // get a value, and a round without progress ends the loop.
  while (std::erase_if(pending, try_to_define) > 0) {
  }
}

void Constants::define(const ConstDecl& constant, std::uint32_t module, Variant value) {
  value = convert_to_declared(value, program_.types().resolve(constant.type, module), locale_).value_or(value);
  by_module_[module].emplace(constant.name.key, value);
  if (!constant.is_public) return;
  auto& entry = public_.emplace(constant.name.key, value).first->second;
  // Once two modules disagree the entry stays none: after 1 and 2, another 1 still differs from
  // none.
  if (entry != value) entry.reset();
}

const Variant* Constants::find(std::uint32_t module, const std::string& key) const {
  const auto found = by_module_[module].find(key);
  return found == by_module_[module].end() ? nullptr : &found->second;
}

const std::optional<Variant>* Constants::find_public(const std::string& key) const {
  const auto found = public_.find(key);
  return found == public_.end() ? nullptr : &found->second;
}

std::optional<Variant> Constants::value_of(const std::string& key, std::uint32_t module) const {
  if (const auto* own = find(module, key)) return *own;
  // A public name with conflicting values gives none here, without falling back to the library.
  if (const auto* shared = find_public(key)) return *shared;
  return program_.library_constant(key);
}

std::optional<Variant> Constants::evaluate(const ConstExpr& expression, std::uint32_t module,
                                           Qualifiers qualifiers) const {
  std::vector<Variant> operands;
  const auto pop = [&] {
    auto operand = std::move(operands.back());
    operands.pop_back();
    return operand;
  };
  for (const auto& node : expression) {
    auto value = match(
        node, [](const Literal& literal) { return unless_failed(literal_value(literal)); },
        [&](const ConstName& name) {
          return value_of(qualifiers == Qualifiers::kept ? name.key : std::string(unqualified(name.key)), module);
        },
        [&](UnaryOp op) { return unless_failed(unary_op(op, pop(), locale_)); },
        [&](BinaryOp op) {
          // The right operand was pushed last, so it is popped first, in a statement of its own
          // because the order of argument evaluation is unspecified. For 7 - 2 this pops 2, then
          // 7.
          const auto right = pop();
          return unless_failed(binary_op(op, pop(), right, locale_));
        });
    if (!value) return std::nullopt;
    operands.push_back(std::move(*value));
  }
  return pop();
}

}  // namespace korvelin::vba
