// The three-address statements of the automation IR, and the terminators that end their blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vba/ir/declared_type.h"
#include "vba/syntax/operators.h"
#include "vba/syntax/statement_modes.h"

namespace korvelin::vba {

using BlockId = std::uint32_t;
// Numbered per procedure; each temporary is written by exactly one statement.
using TempId = std::uint32_t;
// Names are interned per procedure, ignoring ASCII case: an index into `Procedure::names`.
using NameSlot = std::uint32_t;

// Operations with no statement of their own are calls. No identifier can begin with a blank.
inline constexpr std::string_view typeof_is_intrinsic = " typeof-is";
inline constexpr std::string_view for_start_intrinsic = " for-start";
inline constexpr std::string_view mid_assign_intrinsic = " mid-assign";

// A use of a bare name. Messages quote the text as written here.
struct Name {
  std::string text;
  NameSlot slot = 0;
};

// The name of a member or of a named argument, with its lower-case form for lookups.
struct Word {
  std::string text;
  std::string key;
};

struct IrValue {
  enum class Kind : std::uint8_t {
    literal,  // An index into `IrModule::literals`.
    // A temporary that nothing else reads. The reader takes the value out of it, so that an array or a string is
    // never left shared with a dead temporary.
    temp,
    shared_temp,
    name,
  };

  Kind kind = Kind::literal;
  std::uint32_t index = 0;

  bool is_temp() const { return kind == Kind::temp || kind == Kind::shared_temp; }
};

struct IrArgument {
  // Where a procedure's change to its ByRef parameter goes.
  enum class Target : std::uint8_t {
    none,
    variable,
    origin,  // The array element or record field from which the value was read, if it was.
  };

  IrValue value;
  Target target = Target::none;
  NameSlot variable = 0;
};

struct NamedArg {
  Word name;
  IrArgument argument;
};

struct IrArguments {
  std::vector<IrArgument> positional;
  std::vector<NamedArg> named;
};

struct PathSegment {
  enum class Kind : std::uint8_t { root_name, root_value, member, bang, index };

  Kind kind = Kind::root_name;
  Word word{};                          // Of a root name, a member or a bang.
  IrValue value{};                      // Of a root; for a name, its slot.
  std::vector<IrArgument> arguments{};  // Of an index.
};

// Never empty; the first segment, and only that one, is a root.
using IrPath = std::vector<PathSegment>;

struct IrBound {
  IrValue lower;
  IrValue upper;
};

enum class AccessMode : std::uint8_t { let, set, get };
enum class ErrProperty : std::uint8_t { number, description, source };

namespace ir {

struct LoadConst {
  IrValue value;
  TempId dest;
};

struct LoadName {
  Name name;
  TempId dest;
};

struct StoreName {
  Name name;
  IrValue value;
  bool is_set = false;
};

struct Binary {
  IrValue left;
  IrValue right;
  TempId dest;
  BinaryOp op;
};

struct Unary {
  IrValue operand;
  TempId dest;
  UnaryOp op;
};

// A procedure, a builtin, an array element or an item of a container: only the run can tell.
struct CallNamed {
  Name callee;
  IrArguments arguments;
  std::optional<TempId> dest;
  bool object_result = false;  // The result is wanted as a reference, not as its default value.
};

struct ForEachStart {
  IrPath collection;
  std::uint32_t iterator;
};

// Assigns the next element to the variable, and tells in `dest` whether there was one.
struct ForEachNext {
  Name variable;
  std::uint32_t iterator;
  TempId dest;
};

struct PathAccess {
  IrPath path;
  IrArguments arguments{};  // Of the final call; an assignment keeps its last list in the path instead.
  std::optional<TempId> dest{};
  IrValue value{};  // Unless the mode is get.
  AccessMode mode = AccessMode::get;
  bool object_result = false;
  bool empty_call = false;  // The final call is written `()`, which a host tells from no call at all.
};

struct DimArray {
  Name name;
  std::vector<IrBound> bounds;  // Empty for a dynamic array.
  DeclaredType element_type;
};

struct ReDimArray {
  Name name;
  std::vector<Word> fields;  // Of `ReDim name.field(…)`.
  std::vector<IrBound> bounds;
  std::optional<DeclaredType> element_type;
  bool preserve = false;
};

struct EraseArrays {
  std::vector<Name> names;
};

struct OpenFile {
  IrValue path;
  IrValue file_number;
  FileMode mode;
};

struct PrintFile {
  struct Item {
    IrValue value;
    PrintSeparator separator;
  };
  IrValue file_number;
  std::vector<Item> items;
};

struct CloseFiles {
  std::vector<IrValue> file_numbers;  // Empty to close all.
};

struct NewObject {
  std::string class_name;
  TempId dest;
};

struct DimAsNew {
  Name variable;
  std::string class_name;
};

// When `form` turns out to name no form, this is an ordinary call of `callee`.
struct FormLoad {
  Name form;
  Name callee;
  bool unload;
};

struct OnError {
  OnErrorMode mode;
  BlockId handler;
};

struct ErrRead {
  TempId dest;
  ErrProperty property;
};

struct ErrClear {};

struct ErrWrite {
  IrValue value;
  ErrProperty property;
};

struct ErrRaise {
  IrValue number;
  std::optional<IrValue> source;
  std::optional<IrValue> description;
};

struct Jump {
  BlockId target;
};

struct Branch {
  IrValue condition;
  BlockId then_block;
  BlockId else_block;
};

struct Return {};

struct EndRun {};

struct Resume {
  ResumeMode mode;
  BlockId label;
};

// A block is unlowered until it gets its terminator. One that the lowering stopped in has a code and a source line
// (0 when unknown); a run that reaches its end fails with them.
struct Unlowered {
  std::string code;
  std::uint32_t line = 0;
};

}  // namespace ir

using IrStatement =
    std::variant<ir::LoadConst, ir::LoadName, ir::StoreName, ir::Binary, ir::Unary, ir::CallNamed, ir::ForEachStart,
                 ir::ForEachNext, ir::PathAccess, ir::DimArray, ir::ReDimArray, ir::EraseArrays, ir::OpenFile,
                 ir::PrintFile, ir::CloseFiles, ir::NewObject, ir::DimAsNew, ir::FormLoad, ir::OnError, ir::ErrRead,
                 ir::ErrClear, ir::ErrWrite, ir::ErrRaise>;

using Terminator = std::variant<ir::Unlowered, ir::Jump, ir::Branch, ir::Return, ir::EndRun, ir::Resume>;

}  // namespace korvelin::vba
