// What a value is called in messages, by TypeName and by VarType.
#include <fmt/format.h>

#include <array>

#include "support/names.h"
#include "support/number_text.h"
#include "support/utf.h"
#include "vba/runtime/regexp/regexp.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/collection.h"
#include "vba/runtime/values/dictionary.h"
#include "vba/runtime/values/record.h"
#include "vba/runtime/values/text_forms.h"
#include "vba/runtime/values/variant.h"

namespace korvelin::vba {
namespace {

// One row of a lookup table. The tables are indexed by enumerator value, and `kind` lets the build
// check that each row stands in its place.
template <class Kind>
struct TypeFacts {
  Kind kind;
  std::string_view name;
  std::int32_t var_type;
};

// Added to the code of the element kind, so an array of Long gives 8192 + 3 = 8195.
constexpr std::int32_t array_var_type = 8192;

// Several kinds share a name and a code: a host object, a class instance and a form are all
// "Object" and 9. A missing argument has the facts of an Error, although `describe` calls it
// "Missing".
constexpr auto kind_facts = [] {
  using enum VariantKind;
  return std::to_array<TypeFacts<VariantKind>>({
      {empty, "Empty", 0},
      {null, "Null", 1},
      {integer, "Integer", 2},
      {long_integer, "Long", 3},
      {currency, "Currency", 6},
      {single, "Single", 4},
      {double_precision, "Double", 5},
      {date, "Date", 7},
      {string, "String", 8},
      {nothing, "Nothing", 9},
      {host_object, "Object", 9},
      {class_instance, "Object", 9},
      {user_form, "Object", 9},
      {form_controls, "Controls", 9},
      {form_control, "Object", 9},
      {collection, "Collection", 9},
      {dictionary, "Dictionary", 9},
      {regexp, "RegExp", 9},
      {error, "Error", 10},
      {boolean, "Boolean", 11},
      {array, "Array", array_var_type},
      {record, "Record", 36},
      {missing, "Error", 10},
  });
}();
// A row out of order would silently give one kind the name and code of another, so it stops the
// build instead. A new enumerator needs its row at the same place.
static_assert(in_enumerator_order(kind_facts, &TypeFacts<VariantKind>::kind));

// Names and codes of what an array holds, in the order of `ElementKind`, which differs from the
// order of `VariantKind`.
constexpr auto element_facts = [] {
  using enum ElementKind;
  return std::to_array<TypeFacts<ElementKind>>({
      {variant, "Variant", 12},
      {integer, "Integer", 2},
      {long_integer, "Long", 3},
      {currency, "Currency", 6},
      {single, "Single", 4},
      {double_precision, "Double", 5},
      {string, "String", 8},
      {boolean, "Boolean", 11},
      {date, "Date", 7},
      {object, "Object", 9},
  });
}();
static_assert(in_enumerator_order(element_facts, &TypeFacts<ElementKind>::kind));

// Type names of form controls, looked up by the value of `ControlKind`. A `list` control is
// reported as "ComboBox", and `other` falls back to the general "Object".
constexpr auto control_names = names_in_order([] {
  using enum ControlKind;
  return name_rows<ControlKind>({{text_box, "TextBox"},
                                 {label, "Label"},
                                 {check_box, "CheckBox"},
                                 {list, "ComboBox"},
                                 {command_button, "CommandButton"},
                                 {frame, "Frame"},
                                 {other, "Object"}});
}());

// Arrays of records are created with the element kind `variant`, so they are named "Variant()" and
// give 8192 + 12 = 8204; their record type does not show.
const TypeFacts<ElementKind>& facts_of(const VbaArray& array) {
  return element_facts[std::to_underlying(array.element_kind)];
}

// The few digits that tell a Single from its neighbours, not the many of its value as a Double.
std::string describe_single(float value) { return decimal_text(parse_double(fmt::format("{}", value)).value_or(0)); }

// Two dimensions of Long read "Long()(0 To 4, 1 To 3)". An array without dimensions reads
// "Long()(unallocated)", which keeps it apart from one whose dimension is empty, such as "0 To
// -1".
std::string describe_array(const VbaArray& array) {
  std::vector<std::string> dimensions;
  for (const auto& [lower, upper] : array.bounds) dimensions.push_back(fmt::format("{} To {}", lower, upper));
  if (dimensions.empty()) dimensions.emplace_back("unallocated");
  return fmt::format("{}()({})", facts_of(array).name, fmt::join(dimensions, ", "));
}

std::string describe_controls(const ControlRef& controls) {
  // The point appears only together with a name, so the controls of a whole form read "<controls
  // of F>" and a named group "<controls of F.G>".
  return fmt::format("<controls of {}{}{}>", controls.form.module, controls.name.empty() ? "" : ".", controls.name);
}

}  // namespace

std::int32_t var_type(const Variant& value) {
  // The row for arrays supplies 8192 and the element kind the rest; for other values the second
  // term is 0.
  return kind_facts[std::to_underlying(value.kind())].var_type +
         (value.is_array() ? facts_of(value.as_array()).var_type : 0);
}

// Three kinds need more than their table row: an array is named after its elements, a control
// after its own kind, and a regular expression supplies its own name. The others use the name in
// `kind_facts`.
std::string variant_type_name(const Variant& value) {
  switch (value.kind()) {
    case VariantKind::array:
      return fmt::format("{}()", facts_of(value.as_array()).name);
    case VariantKind::form_control:
      return std::string(control_names[std::to_underlying(value.as_control().kind)]);
    case VariantKind::regexp:
      return std::string(value.as_regexp().type_name());
    default:
      return std::string(kind_facts[std::to_underlying(value.kind())].name);
  }
}

// Adds marks so that equal numbers of different kinds stay distinguishable in messages: 1.5 is
// plain as a Double, ends in "@" as Currency and stands between "#" signs as a Date. Strings are
// quoted, with quotes inside them left as they are.
std::string Variant::describe() const {
  switch (kind_) {
    case VariantKind::empty:
    case VariantKind::null:
    case VariantKind::nothing:
      return variant_type_name(*this);
    case VariantKind::integer:
    case VariantKind::long_integer:
      return std::to_string(as_whole());
    case VariantKind::currency:
      // The decimal separator is fixed to a point here, so the text does not depend on a locale.
      return to_utf8(currency_to_text(as_currency(), u'.')) + "@";
    case VariantKind::single:
      // Narrowing restores the original Single exactly, which lets the shortest digits be found:
      // 0.1 is shown as 0.1 and not as 0.10000000149.
      return describe_single(static_cast<float>(as_real()));
    case VariantKind::double_precision:
      return decimal_text(as_real());
    case VariantKind::date:
      return fmt::format("#{}#", decimal_text(as_real()));
    case VariantKind::string:
      return fmt::format("\"{}\"", to_utf8(as_string()));
    case VariantKind::host_object:
      return fmt::format("<object {}>", as_host_object());
    case VariantKind::class_instance:
      return fmt::format("<instance {}#{}>", as_instance().class_module, as_instance().id);
    case VariantKind::user_form:
      return fmt::format("<form {}>", as_form().module);
    case VariantKind::form_controls:
      return describe_controls(as_control());
    case VariantKind::form_control:
      return fmt::format("<control {}>", as_control().name);
    case VariantKind::collection:
      return fmt::format("<Collection of {}>", as_collection().count());
    case VariantKind::dictionary:
      return fmt::format("<Dictionary of {}>", as_dictionary().count());
    case VariantKind::regexp:
      return as_regexp().describe();
    case VariantKind::error:
      return fmt::format("Error {}", as_whole());
    case VariantKind::boolean:
      return as_boolean() ? "True" : "False";
    case VariantKind::array:
      return describe_array(as_array());
    case VariantKind::record:
      return fmt::format("<record of {} field(s)>", as_record().fields.size());
    // Leaves the switch for the final return. There is no `default` label, so a compiler can warn
    // when a new kind has no case.
    case VariantKind::missing:
      break;
  }
  return "Missing";
}

}  // namespace korvelin::vba
