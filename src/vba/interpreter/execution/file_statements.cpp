/*
 * Runs VBA's file statements against a table, open_files, that maps a file number to its host
 * stream and the next print column. Open checks the number and the capability before it asks the
 * host for a stream and records it. Print # looks the stream up, builds its whole output in memory
 * and writes it once, and Close takes the entry out again. FreeFile reads the same table, so a
 * number counts as taken from a successful Open until its Close.
 */
#include "vba/interpreter/execution/file_statements.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "support/number_text.h"
#include "support/utf.h"
#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/execution/operands.h"

namespace korvelin::vba {
namespace {

constexpr std::int16_t last_file_number = 511;
constexpr std::int32_t bad_file_number = 52;
constexpr std::int32_t too_many_files = 67;
constexpr std::int32_t for_appending = 8;
constexpr std::uint64_t print_zone_width = 14;

Fallible<std::int32_t> file_number(Frame& frame, IrValue operand) {
  return TRY(evaluate_operand(frame, operand)).to_long(frame.locale());
}

// Puts the object itself at the root of the path, so the host calls the member on that very
// object. No capability is checked here; Open has done that before the stream exists.
Fallible<Variant> call_member(Interpreter& interpreter, Variant object, std::string member,
                              std::vector<Variant> arguments) {
  return host_read(interpreter, ObjectPath{PathStep::root_value(std::move(object)), PathStep::member(std::move(member)),
                                           PathStep::call(std::move(arguments))});
}

// Numbers get a trailing space and other values do not. Null is answered first, so it never
// reaches the text conversion.
Fallible<std::string> printed_text(const Variant& value, const RunLocale& locale) {
  if (value.is_null()) return "Null";
  if (value.is(VariantKind::currency)) return decimal_text(TRY(value.to_double(locale))) + ' ';
  if (value.is_number()) return value.describe() + ' ';
  return TRY(value.to_text(locale)).utf8();
}

}  // namespace

Fallible<void> execute(Frame& frame, const ir::OpenFile& statement) {
  auto& interpreter = frame.interpreter;
  const auto name = TRY(evaluate_operand(frame, statement.path));
  const auto path = TRY(name.to_text(frame.locale())).utf8();
  const auto number = TRY(file_number(frame, statement.file_number));
  // Tested before the capability and the host, so 0, 512 or a number in use fails without touching
  // a file.
  if (number < 1 || number > last_file_number || interpreter.open_files.contains(number)) {
    return fail(vba_error(bad_file_number));
  }
  const bool appends = statement.mode == FileMode::append;
  TRY(require_capability(interpreter, {Capability::file_write, path},
                         fmt::format("Open {} For {}", path, appends ? "Append" : "Output")));
  const auto file_system = TRY(host_read(interpreter, create_object_path("Scripting.FileSystemObject")));
  std::vector arguments{Variant::string(path)};
  if (appends) arguments.push_back(Variant::long_integer(for_appending));
  auto stream = TRY(call_member(interpreter, file_system, appends ? "OpenTextFile" : "CreateTextFile", arguments));
  // Recorded only once the host has answered, so a failed Open leaves the number free.
  interpreter.open_files[number] = {std::move(stream)};
  return {};
}

Fallible<void> execute(Frame& frame, const ir::PrintFile& statement) {
  auto& interpreter = frame.interpreter;
  const auto file = interpreter.open_files.find(TRY(file_number(frame, statement.file_number)));
  if (file == interpreter.open_files.end()) return fail(vba_error(bad_file_number));
  std::string line;
  // Counted in a copy that is stored after the write, so a failing item writes nothing and leaves
  // the file's column as it was.
  auto column = file->second.column;
  for (const auto& item : statement.items) {
    const auto value = TRY(evaluate_operand(frame, item.value));
    const auto text = TRY(printed_text(value, frame.locale()));
    column += code_point_count(text);
    // Columns count from 1. After "abc" the column is 4 and the padding 14 - 3 = 11, which leads
    // to column 15. Text that ends exactly on a zone boundary skips a whole further zone.
    const auto padding =
        item.separator == PrintSeparator::comma ? print_zone_width - (column - 1) % print_zone_width : 0;
    TRY(require_text_memory(line.size() + text.size()));
    line.append(text).append(padding, ' ');
    column += padding;
  }
  // A trailing separator keeps the line open, and the next Print # goes on from the stored column.
  if (statement.items.empty() || statement.items.back().separator == PrintSeparator::none) {
    line += "\r\n";
    column = 1;
  }
  TRY(call_member(interpreter, file->second.stream, "Write", {Variant::string(line)}));
  file->second.column = column;
  return {};
}

Fallible<void> execute(Frame& frame, const ir::CloseFiles& statement) {
  auto& interpreter = frame.interpreter;
  std::vector<std::int32_t> numbers;
  for (const auto operand : statement.file_numbers) numbers.push_back(TRY(file_number(frame, operand)));
  if (numbers.empty()) {
    // Copied first, because the loop below removes entries from the table.
    for (const auto& file : interpreter.open_files) numbers.push_back(file.first);
  }
  for (const auto number : numbers) {
    // The entry leaves the table before the host closes the stream, so the number is free even if
    // that call fails.
    const auto file = interpreter.open_files.extract(number);
    if (!file) return fail(vba_error(bad_file_number));
    TRY(call_member(interpreter, file.mapped().stream, "Close", {}));
  }
  return {};
}

// Gives the lowest free number: with 1, 2 and 4 open it is 3. Nothing is reserved, so a second
// call before an Open gives the same number.
Fallible<Variant> free_file_number(const Interpreter& interpreter) {
  for (std::int16_t number = 1; number <= last_file_number; ++number) {
    if (!interpreter.open_files.contains(number)) return Variant::integer(number);
  }
  return fail(vba_error(too_many_files));
}

}  // namespace korvelin::vba
