#include "vba/interpreter/calls/intrinsics.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "support/ascii.h"
#include "support/utf.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

bool is_instance_of(const LinkedModule& module, std::string_view type) {
  const auto is_type = [&](std::string_view name) { return equal_ignoring_ascii_case(unqualified(name), type); };
  return is_type(module.name()) || std::ranges::any_of(module.ir().interfaces, is_type);
}

// A counter is never a Single.
NumericWidth counter_width(const Variant& value) {
  const auto width = numeric_width(value);
  return width == NumericWidth::single ? NumericWidth::double_precision : width;
}

struct MidEdit {
  std::size_t position;
  std::size_t replaced_units;
  Text replacement;
  std::size_t inserted_units;
};

Fallible<MidEdit> plan_mid_edit(Arguments arguments, const RunLocale& locale) {
  const auto target = TRY(arguments[0].to_text(locale));
  const auto start = TRY(arguments[1].to_long(locale));
  if (start < 1) return fail(ErrorNumber::invalid_call);
  const auto position = target.leading_characters(static_cast<std::size_t>(start) - 1).units;
  if (position == target.size()) return fail(ErrorNumber::invalid_call);

  const auto replacement = TRY(arguments[3].to_text(locale));
  const auto length = arguments[2].is_missing() ? std::ssize(replacement) : TRY(arguments[2].to_long(locale));
  if (length < 0) return fail(ErrorNumber::invalid_call);
  const auto offered = replacement.leading_characters(static_cast<std::size_t>(length));
  const auto replaced = leading_characters(target.view().substr(position), offered.characters);
  return MidEdit{position, replaced.units, replacement, replacement.leading_characters(replaced.characters).units};
}

}  // namespace

Fallible<Variant> typeof_is(const Program& program, Arguments arguments) {
  const auto& value = arguments[0];
  const auto written = to_utf8(arguments[1].as_string());
  const auto type = ascii_lowercase(unqualified(written));
  if (!value.is_object()) return fail(ErrorNumber::object_required);
  if (value.is(VariantKind::nothing)) return Variant::boolean(false);
  if (type == "object") return Variant::boolean(true);
  switch (value.kind()) {
    case VariantKind::class_instance:
      return Variant::boolean(is_instance_of(program.modules()[value.as_instance().class_module], type));
    case VariantKind::collection:
      return Variant::boolean(type == "collection");
    case VariantKind::dictionary:
      return Variant::boolean(type == "dictionary");
    case VariantKind::host_object:
      return fail(feature_pending("typeof-is-host-object:" + written));
    default:
      return fail(feature_pending(fmt::format("typeof-is:{}:{}", variant_type_name(value), written)));
  }
}

Fallible<Variant> for_start(Arguments arguments, const RunLocale& locale) {
  const auto& start = arguments.front();
  if (start.is(VariantKind::date)) return start;
  auto width = counter_width(start);
  for (const auto& limit : arguments.subspan(1)) {
    TRY(limit.to_double(locale));
    width = std::max(width, counter_width(limit));
  }
  if (width == NumericWidth::currency) return Variant::currency(TRY(start.to_currency(locale)));
  return arithmetic_result(width, TRY(start.to_double(locale)));
}

Fallible<Variant> mid_assign(Frame& frame, CallArguments& arguments) {
  auto& values = arguments.values;
  const auto edit = TRY(plan_mid_edit(values, frame.locale()));
  auto text = TRY(values[0].to_text(frame.locale()));
  // With every other holder out of the way the text changes in place, so filling a buffer takes linear time.
  const auto variable = argument_place(frame, arguments, 0);
  const bool holds_text = variable && values[0].is_string() && variable->slot->value.is_copy_of(values[0]);
  auto& holder = holds_text ? variable->slot->value : values[0];
  values[0] = holder = Variant();
  auto replaced =
      text.replace(edit.position, edit.replaced_units, edit.replacement.view().substr(0, edit.inserted_units));
  holder = Variant::string(text);
  TRY(std::move(replaced));
  return holder;
}

}  // namespace korvelin::vba
