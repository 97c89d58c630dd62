/*
 * Reads the positional arguments of a dialog call into a request structure. A position that is
 * absent, Empty or missing counts as not given and leaves a default or nothing in its field. The
 * first conversion that fails ends the reading, and its failure is returned in place of the
 * request.
 */
#include "vba/runtime/builtins/dialogs.h"

namespace korvelin::vba {
namespace {

// The size test comes first, so an index past the end is never read.
bool is_given(Arguments arguments, std::size_t index) {
  return index < arguments.size() && !arguments[index].is_empty() && !arguments[index].is_missing();
}

Fallible<std::optional<std::string>> optional_text(Arguments arguments, std::size_t index, const RunLocale& locale) {
  if (!is_given(arguments, index)) return std::nullopt;
  return TRY(arguments[index].to_text(locale)).utf8();
}

}  // namespace

Fallible<MsgBoxRequest> msgbox_arguments(Arguments arguments, const RunLocale& locale) {
  // The last two, a help file and a context, are not read.
  constexpr std::size_t most_arguments = 5;
  if (arguments.empty() || arguments.size() > most_arguments) {
    return fail(argument_count_failure("MsgBox", "1 through 5", arguments.size()));
  }
  MsgBoxRequest request;
  request.prompt = TRY(optional_text(arguments, 0, locale)).value_or("");
  if (is_given(arguments, 1)) request.buttons = TRY(arguments[1].to_long(locale));
  // The title stays optional, unlike the prompt, so an omitted title can still be told from an
  // empty one.
  request.title = TRY(optional_text(arguments, 2, locale));
  return request;
}

Fallible<InputBoxRequest> inputbox_arguments(Arguments arguments, const RunLocale& locale) {
  InputBoxRequest request;
  request.prompt = TRY(optional_text(arguments, 0, locale)).value_or("");
  request.title = TRY(optional_text(arguments, 1, locale)).value_or("");
  request.default_text = TRY(optional_text(arguments, 2, locale));
  return request;
}

}  // namespace korvelin::vba
