// What a value is called in messages, by TypeName and by VarType.
#include <fmt/format.h>

#include <array>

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

struct TypeFacts {
  std::string_view name;
  std::int32_t var_type;
};

constexpr std::int32_t array_var_type = 8192;

// By `VariantKind`.
constexpr std::array<TypeFacts, 23> kind_facts = {{
    {"Empty", 0},      {"Null", 1},       {"Integer", 2},
    {"Long", 3},       {"Currency", 6},   {"Single", 4},
    {"Double", 5},     {"Date", 7},       {"String", 8},
    {"Nothing", 9},    {"Object", 9},     {"Object", 9},
    {"Object", 9},     {"Controls", 9},   {"Object", 9},
    {"Collection", 9}, {"Dictionary", 9}, {"RegExp", 9},
    {"Error", 10},     {"Boolean", 11},   {"Array", array_var_type},
    {"Record", 36},    {"Error", 10},
}};

// By `ElementKind`.
constexpr std::array<TypeFacts, 10> element_facts = {{
    {"Variant", 12},
    {"Integer", 2},
    {"Long", 3},
    {"Currency", 6},
    {"Single", 4},
    {"Double", 5},
    {"String", 8},
    {"Boolean", 11},
    {"Date", 7},
    {"Object", 9},
}};

// By `ControlKind`.
constexpr std::array<std::string_view, 7> control_names = {"TextBox",       "Label", "CheckBox", "ComboBox",
                                                           "CommandButton", "Frame", "Object"};

const TypeFacts& facts_of(const VbaArray& array) { return element_facts[std::to_underlying(array.element_kind)]; }

// The few digits that tell a Single from its neighbours, not the many of its value as a Double.
std::string describe_single(float value) { return decimal_text(parse_double(fmt::format("{}", value)).value_or(0)); }

std::string describe_array(const VbaArray& array) {
  std::vector<std::string> dimensions;
  for (const auto& [lower, upper] : array.bounds) dimensions.push_back(fmt::format("{} To {}", lower, upper));
  if (dimensions.empty()) dimensions.emplace_back("unallocated");
  return fmt::format("{}()({})", facts_of(array).name, fmt::join(dimensions, ", "));
}

std::string describe_controls(const ControlRef& controls) {
  return fmt::format("<controls of {}{}{}>", controls.form.module, controls.name.empty() ? "" : ".", controls.name);
}

}  // namespace

std::int32_t var_type(const Variant& value) {
  return kind_facts[std::to_underlying(value.kind())].var_type +
         (value.is_array() ? facts_of(value.as_array()).var_type : 0);
}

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
      return to_utf8(currency_to_text(as_currency(), u'.')) + "@";
    case VariantKind::single:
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
    case VariantKind::missing:
      break;
  }
  return "Missing";
}

}  // namespace korvelin::vba
