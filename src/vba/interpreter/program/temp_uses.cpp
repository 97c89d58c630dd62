/*
 * Walks each statement of a procedure and marks the temporaries whose origin matters: roots of
 * paths, and arguments that target their origin. All start as plain values, and a later mark
 * replaces an earlier one.
 */
#include "vba/interpreter/program/temp_uses.h"

namespace korvelin::vba {
namespace {

struct UseFinder {
  // Catches the statement kinds without an overload of their own. A new kind that carries paths or
  // arguments stays unmarked until it gets one.
  void operator()(const auto&) {}

  void operator()(const IrArgument& argument) {
    if (argument.target == IrArgument::Target::origin) uses[argument.value.index] = TempUse::argument;
  }

  void operator()(const IrArguments& arguments) {
    for (const auto& argument : arguments.positional) (*this)(argument);
    for (const auto& named : arguments.named) (*this)(named.argument);
  }

  void operator()(const IrPath& path) {
    // A path must have at least one segment, as its front is read unconditionally.
    if (const auto root = path.front().value; root.is_temp()) uses[root.index] = TempUse::path_root;
    for (const auto& segment : path) {
      for (const auto& argument : segment.arguments) (*this)(argument);
    }
  }

  void operator()(const ir::CallNamed& call) { (*this)(call.arguments); }
  void operator()(const ir::ForEachStart& start) { (*this)(start.collection); }

  void operator()(const ir::PathAccess& access) {
    (*this)(access.path);
    (*this)(access.arguments);
  }

  std::vector<TempUse> uses;
};

}  // namespace

std::vector<TempUse> find_temp_uses(const Procedure& procedure) {
  UseFinder finder{std::vector(procedure.temp_count, TempUse::value)};
  for (const auto& block : procedure.blocks) {
    // The finder is passed as an lvalue, so its marks add up across statements.
    for (const auto& statement : block.statements) std::visit(finder, statement);
  }
  return std::move(finder.uses);
}

}  // namespace korvelin::vba
