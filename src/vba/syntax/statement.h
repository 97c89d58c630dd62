// The syntax tree of statements, blocks and declarations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vba/syntax/expression.h"
#include "vba/syntax/statement_modes.h"

namespace korvelin::vba {

struct Stmt;
using StmtList = std::vector<Stmt>;

// The word that opened a declaration; Global is the same as Public.
enum class DeclModifier : std::uint8_t { public_scope, private_scope, friend_scope, dim, static_storage, unmarked };

struct TypeSpec {
  std::string name;
  ExprPtr fixed_length;  // Of `String * n`.
  bool is_new = false;
  bool is_array = false;
};

struct ArrayBound {
  ExprPtr lower;  // Null without To.
  ExprPtr upper;
};

// One variable of a Dim or a ReDim; in a ReDim the name may be a path such as `record.items`.
struct Declarator {
  std::string name;
  std::optional<std::vector<ArrayBound>> bounds;  // Empty for `()`.
  std::optional<TypeSpec> type;
  bool with_events = false;
};

struct ConstItem {
  std::string name;
  std::optional<TypeSpec> type;
  ExprPtr value;
};

struct Parameter {
  std::string name;
  std::optional<TypeSpec> type;
  ExprPtr default_value;
  bool optional = false;
  bool param_array = false;
  bool is_array = false;
  ArgPassing passing = ArgPassing::unspecified;
};

struct PrintItem {
  ExprPtr value;
  PrintSeparator separator = PrintSeparator::none;
};

// `value`, `value To upper` or `Is op value`.
struct CaseClause {
  BinaryOp op = BinaryOp::eq;
  ExprPtr value;
  ExprPtr upper;
};

struct LoopTest {
  ExprPtr condition;  // Null without While or Until.
  bool is_until = false;
};

struct EnumMember {
  std::string name;
  ExprPtr value;
};

struct FieldBound {
  std::optional<std::int64_t> lower;
  std::int64_t upper = 0;
};

struct TypeField {
  std::string name;
  std::string type_name;     // Empty without one.
  std::string fixed_length;  // The text after `String *`.
  bool is_array = false;
  std::vector<FieldBound> bounds;  // Empty unless every bound is a whole number.
};

enum class ExitKind : std::uint8_t { procedure, for_loop, do_loop };

namespace stmt {

struct Attribute {
  std::string name;
  ExprPtr value;
};

struct Option {
  std::vector<std::string> words;
};

struct Dim {
  std::vector<Declarator> declarators;
  DeclModifier modifier = DeclModifier::dim;
};

struct ReDim {
  bool preserve = false;
  std::vector<Declarator> items;
};

struct Erase {
  std::vector<std::string> names;
};

struct Open {
  ExprPtr path;
  ExprPtr channel;
  FileMode mode = FileMode::output;
};

struct PrintToFile {
  ExprPtr channel;
  std::vector<PrintItem> items;
};

struct Close {
  std::vector<ExprPtr> channels;
};

struct Const {
  std::vector<ConstItem> items;
  DeclModifier modifier = DeclModifier::unmarked;
};

struct Assign {
  ExprPtr target;
  ExprPtr value;
  bool is_set = false;
};

// `Foo 1, 2` has two arguments; in `Foo(1, 2)` and `Call Foo(1, 2)` they belong to the callee.
struct Call {
  ExprPtr callee;
  std::vector<Argument> arguments;
  bool is_explicit = false;
};

struct Exit {
  ExitKind kind;
};

struct End {};

struct OnError {
  OnErrorMode mode;
  std::string label{};
};

struct Resume {
  ResumeMode mode;
  std::string label{};
};

// Line numbers are labels too, without their leading zeros.
struct Label {
  std::string name;
};

struct GoTo {
  std::string label;
};

struct Declare {
  std::string name;
  std::string library;
  std::optional<std::string> alias;
  bool is_function = false;
  DeclModifier modifier = DeclModifier::unmarked;
};

struct Event {};

struct RaiseEvent {};

struct Implements {
  std::string interface_name;
};

// A construct the engine does not run, kept by name only.
struct Placeholder {
  std::string construct;
};

struct SyntaxError {
  std::string message;
};

struct If {
  struct Branch {
    ExprPtr condition;  // Null for Else.
    StmtList body;
  };
  std::vector<Branch> branches;
};

struct Select {
  struct Case {
    std::vector<CaseClause> clauses;  // Empty for Case Else.
    StmtList body;
  };
  ExprPtr subject;
  std::vector<Case> cases;
};

struct For {
  ExprPtr variable;
  ExprPtr start;
  ExprPtr end;
  ExprPtr step;
  StmtList body;
};

struct ForEach {
  ExprPtr variable;
  ExprPtr collection;
  StmtList body;
};

struct Do {
  LoopTest test;
  bool tests_at_loop = false;
  StmtList body;
};

struct While {
  ExprPtr condition;
  StmtList body;
};

struct With {
  ExprPtr object;
  StmtList body;
};

struct Procedure {
  std::string name;
  ProcedureKind kind = ProcedureKind::sub;
  bool is_static = false;
  std::vector<Parameter> parameters;
  std::optional<TypeSpec> return_type;
  StmtList body;
};

struct Enum {
  std::string name;
  std::vector<EnumMember> members;
};

struct Type {
  std::string name;
  std::vector<TypeField> fields;
};

}  // namespace stmt

struct Stmt {
  using Node =
      std::variant<stmt::Attribute, stmt::Option, stmt::Dim, stmt::ReDim, stmt::Erase, stmt::Open, stmt::PrintToFile,
                   stmt::Close, stmt::Const, stmt::Assign, stmt::Call, stmt::Exit, stmt::End, stmt::OnError,
                   stmt::Resume, stmt::Label, stmt::GoTo, stmt::Declare, stmt::Event, stmt::RaiseEvent,
                   stmt::Implements, stmt::Placeholder, stmt::SyntaxError, stmt::If, stmt::Select, stmt::For,
                   stmt::ForEach, stmt::Do, stmt::While, stmt::With, stmt::Procedure, stmt::Enum, stmt::Type>;

  Node node;
  std::size_t line = 0;  // The index of the logical line on which it begins.

  template <class T>
  const T* as() const {
    return std::get_if<T>(&node);
  }
};

// The name under which a statement that the engine does not run is reported.
std::optional<std::string_view> unsupported_construct(const Stmt& statement);

// The statements of `body` and of the blocks inside it, in source order. Procedures are not entered.
std::vector<const Stmt*> flatten(const StmtList& body);

}  // namespace korvelin::vba
