#include "vba/syntax/tokens/keywords.h"

#include <algorithm>

#include "support/ascii.h"

namespace korvelin::vba {
namespace {

constexpr std::string_view reserved_words[] = {
    "AddressOf", "And",     "As",         "Attribute",  "Boolean",    "ByRef",      "Byte",    "ByVal",
    "Call",      "Case",    "Close",      "Const",      "Currency",   "Date",       "Decimal", "Declare",
    "DefBool",   "DefByte", "DefCur",     "DefDate",    "DefDbl",     "DefInt",     "DefLng",  "DefObj",
    "DefSng",    "DefStr",  "DefVar",     "Dim",        "Do",         "Double",     "Each",    "Else",
    "ElseIf",    "Empty",   "End",        "Enum",       "Eqv",        "Erase",      "Event",   "Exit",
    "False",     "For",     "Friend",     "Function",   "Get",        "Global",     "GoSub",   "GoTo",
    "If",        "Imp",     "Implements", "In",         "Input",      "Integer",    "Is",      "Let",
    "Lib",       "Like",    "Lock",       "Long",       "LongLong",   "LongPtr",    "Loop",    "LSet",
    "Me",        "Mod",     "New",        "Next",       "Not",        "Nothing",    "Null",    "On",
    "Open",      "Option",  "Optional",   "Or",         "ParamArray", "Preserve",   "Print",   "Private",
    "Property",  "Public",  "Put",        "RaiseEvent", "ReDim",      "Rem",        "Resume",  "Return",
    "RSet",      "Seek",    "Select",     "Set",        "Single",     "Static",     "Step",    "Stop",
    "String",    "Sub",     "Then",       "To",         "True",       "Type",       "TypeOf",  "Unlock",
    "Until",     "Variant", "Wend",       "While",      "With",       "WithEvents", "Write",   "Xor"};

constexpr bool precedes(std::string_view a, std::string_view b) {
  const auto fold = [](char c) { return to_ascii_lower(c); };
  return std::ranges::lexicographical_compare(a, b, {}, fold, fold);
}

static_assert(std::ranges::is_sorted(reserved_words, precedes));

}  // namespace

std::optional<std::string_view> canonical_keyword(std::string_view word) {
  const auto* found = std::ranges::lower_bound(reserved_words, word, precedes);
  if (found == std::end(reserved_words) || !equal_ignoring_ascii_case(*found, word)) return std::nullopt;
  return *found;
}

}  // namespace korvelin::vba
