/*
 * Walks the statement tree for callers that need a flat list of statements or the name of a
 * construct that is not run. flatten goes depth first through nested_bodies, so a block's
 * statement comes right before its contents. The pointers it returns refer into the tree and may
 * dangle once its lists change.
 */
#include "vba/syntax/statement.h"

#include <algorithm>
#include <type_traits>

namespace korvelin::vba {
namespace {

// Nodes with a `body` member are matched by shape, so a new kind of loop needs no change here; If
// and Select hold several bodies and have their own cases.
std::vector<const StmtList*> nested_bodies(const Stmt& statement) {
  std::vector<const StmtList*> bodies;
  std::visit(
      [&]<class Node>(const Node& node) {
        if constexpr (std::is_same_v<Node, stmt::If>) {
          for (const auto& branch : node.branches) bodies.push_back(&branch.body);
        } else if constexpr (std::is_same_v<Node, stmt::Select>) {
          for (const auto& clause : node.cases) bodies.push_back(&clause.body);
        } else if constexpr (requires { node.body; } && !std::is_same_v<Node, stmt::Procedure>) {
          bodies.push_back(&node.body);
        }
      },
      statement.node);
  return bodies;
}

void flatten_into(const StmtList& body, std::vector<const Stmt*>& statements) {
  for (const auto& statement : body) {
    statements.push_back(&statement);
    for (const auto* nested : nested_bodies(statement)) flatten_into(*nested, statements);
  }
}

}  // namespace

// For a Placeholder the view refers to the string inside the statement and must not outlive it.
std::optional<std::string_view> unsupported_construct(const Stmt& statement) {
  if (const auto* placeholder = statement.as<stmt::Placeholder>()) return placeholder->construct;
  if (statement.as<stmt::Declare>()) return "Declare";
  if (statement.as<stmt::Event>()) return "Event";
  if (statement.as<stmt::RaiseEvent>()) return "RaiseEvent";
  if (statement.as<stmt::Implements>()) return "Implements";
  const auto* dim = statement.as<stmt::Dim>();
  if (dim && std::ranges::any_of(dim->declarators, &Declarator::with_events)) return "WithEvents";
  return std::nullopt;
}

std::vector<const Stmt*> flatten(const StmtList& body) {
  std::vector<const Stmt*> statements;
  flatten_into(body, statements);
  return statements;
}

}  // namespace korvelin::vba
