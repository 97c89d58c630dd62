#include "vba/interpreter/objects/controls.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "vba/interpreter/objects/forms.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

constexpr std::int32_t invalid_argument = -2147024809;  // E_INVALIDARG
constexpr std::string_view moved_members[] = {"left", "top", "width", "height"};

constexpr std::pair<ControlType, ControlKind> control_kinds[] = {
    {ControlType::text_box, ControlKind::text_box},   {ControlType::label, ControlKind::label},
    {ControlType::check_box, ControlKind::check_box}, {ControlType::list_box, ControlKind::list},
    {ControlType::combo_box, ControlKind::list},      {ControlType::command_button, ControlKind::command_button},
    {ControlType::frame, ControlKind::frame},
};

const ControlLayout* find_control_layout(const Interpreter& interpreter, FormKey form, std::string_view name) {
  const auto& layout = form_design(interpreter, form.module).layout;
  if (!layout) return nullptr;
  const auto found = std::ranges::find_if(
      layout->controls, [&](const ControlLayout& control) { return equal_ignoring_ascii_case(control.name, name); });
  return found == layout->controls.end() ? nullptr : &*found;
}

const std::string* find_listed_name(const Interpreter& interpreter, FormKey form, std::string_view name) {
  for (const auto& listed : form_design(interpreter, form.module).control_names) {
    if (equal_ignoring_ascii_case(listed, name)) return &listed;
  }
  return nullptr;
}

bool holds_text(ControlKind kind) { return kind == ControlKind::text_box || kind == ControlKind::list; }

bool has_caption(ControlKind kind) {
  return kind == ControlKind::label || kind == ControlKind::command_button || kind == ControlKind::frame;
}

std::optional<Variant> designed_value(const ControlLayout& layout, ControlKind kind, std::string_view member) {
  if (member == "name") return Variant::string(layout.name);
  if (member == "text" && holds_text(kind)) return Variant::string(layout.text);
  if (member == "value" && kind == ControlKind::check_box &&
      (layout.text.empty() || layout.text == "0" || layout.text == "1")) {
    return Variant::boolean(layout.text == "1");
  }
  if (member == "listindex" && kind == ControlKind::list) return Variant::long_integer(-1);
  if (member == "caption" && has_caption(kind)) return Variant::string(TRY_OPTIONAL(layout.caption));
  if (member == "controltiptext") return Variant::string(layout.tip_text);
  if (member == "tag") return Variant::string(layout.tag);
  if (member == "visible") return Variant::boolean(layout.visible);
  if (member == "enabled") return Variant::boolean(layout.enabled);
  if (member == "font.bold" || member == "font.italic") return Variant::boolean(false);
  return std::nullopt;
}

class Control {
 public:
  Control(Interpreter& interpreter, const ControlRef& reference)
      : interpreter_(interpreter),
        reference_(reference),
        state_(interpreter.forms[reference.form]),
        key_(ascii_lowercase(reference.name)) {}

  Fallible<Variant> read(std::string_view member, Arguments arguments) {
    if (reference_.kind == ControlKind::list) {
      if (auto result = TRY(list_method(member, arguments))) return std::move(*result);
    }
    if (member == "move") return move(arguments);
    member = canonical(member);
    const auto& properties = state_.control_properties;
    if (const auto set = properties.find(state_key(member)); set != properties.end()) return set->second;
    if (member == "font.size" || member == "font.name") {
      return form_property(interpreter_, reference_.form, {std::string(member), std::string(member)});
    }
    const auto* layout = find_control_layout(interpreter_, reference_.form, key_);
    const ControlLayout bare{*find_listed_name(interpreter_, reference_.form, key_)};
    if (auto value = designed_value(layout ? *layout : bare, reference_.kind, member)) return std::move(*value);
    return fail(pending("property-not-set", state_key(member)));
  }

  Fallible<void> write(std::string_view member, Variant value) {
    member = canonical(member);
    const auto kind = reference_.kind;
    if (member == "listindex" && kind == ControlKind::list) return select_item(value);
    if (member == "value" && kind == ControlKind::check_box) value = TRY(ticked(value));
    if (member == "text" && holds_text(kind)) value = Variant::string(TRY(value.to_text(locale())));
    if (member == "text" && kind == ControlKind::list) {
      const auto position = index_of(items(), value);
      set("listindex", Variant::long_integer(position ? static_cast<std::int32_t>(*position) : -1));
    }
    set(member, std::move(value));
    return {};
  }

 private:
  const RunLocale& locale() const { return interpreter_.locale(); }
  std::string state_key(std::string_view member) const { return fmt::format("{}.{}", key_, member); }
  std::vector<Variant>& items() { return state_.lists[key_]; }
  void set(std::string_view member, Variant value) { state_.control_properties[state_key(member)] = std::move(value); }

  std::string_view canonical(std::string_view member) const {
    return member == "value" && holds_text(reference_.kind) ? "text" : member;
  }

  RunFailure pending(std::string_view problem, std::string_view subject) const {
    const auto& form = interpreter_.program.modules()[reference_.form.module].name();
    return feature_pending(fmt::format("form-control-{}: {}.{}", problem, form, subject));
  }

  static Fallible<Variant> ticked(const Variant& value) {
    if (value.is_whole() || value.is(VariantKind::boolean)) return Variant::boolean(value.as_whole() != 0);
    if (value.is(VariantKind::double_precision)) return Variant::boolean(value.as_real() != 0);
    return fail(feature_pending("form-control-checkbox-value-from: " + value.describe()));
  }

  Fallible<std::int32_t> item_position(Arguments arguments, ErrorNumber out_of_range) {
    const auto position = arguments.empty() ? -1 : TRY(arguments.front().to_long(locale()));
    if (position < 0 || position >= std::ssize(items())) return fail(out_of_range);
    return position;
  }

  Fallible<void> select_item(const Variant& index) {
    const auto position = TRY(item_position({&index, 1}, ErrorNumber::invalid_property_value));
    set("text", items().begin()[position]);
    set("listindex", Variant::long_integer(position));
    return {};
  }

  Fallible<void> add_item(Arguments arguments) {
    const auto text = TRY((arguments.empty() ? Variant() : arguments.front()).to_text(locale()));
    const auto position = arguments.size() < 2 ? -1 : TRY(arguments[1].to_long(locale()));
    auto& list = items();
    list.insert(position < 0 || position > std::ssize(list) ? list.end() : list.begin() + position,
                Variant::string(text));
    return {};
  }

  Fallible<std::optional<Variant>> list_method(std::string_view member, Arguments arguments) {
    if (member == "listcount") return Variant::long_integer(static_cast<std::int32_t>(items().size()));
    if (member == "list" || member == "removeitem") {
      const auto item = items().begin() + TRY(item_position(arguments, ErrorNumber::invalid_property_index));
      if (member == "list") return *item;
      items().erase(item);
    } else if (member == "additem") {
      TRY(add_item(arguments));
    } else if (member == "clear") {
      items().clear();
      state_.control_properties.erase(state_key("text"));
      state_.control_properties.erase(state_key("listindex"));
    } else {
      return std::nullopt;
    }
    return Variant();
  }

  Fallible<Variant> move(Arguments arguments) {
    if (arguments.size() != std::size(moved_members) || std::ranges::any_of(arguments, &Variant::is_missing)) {
      return fail(pending("move-without-all-four", reference_.name));
    }
    std::vector<Variant> values;
    for (const auto& argument : arguments) {
      const auto number = TRY(argument.to_double(locale()));
      values.push_back(TRY(arithmetic_result(NumericWidth::single, number)));
    }
    for (std::size_t i = 0; i < values.size(); ++i) set(moved_members[i], values[i]);
    return Variant();
  }

  Interpreter& interpreter_;
  const ControlRef& reference_;
  FormState& state_;
  std::string key_;
};

}  // namespace

ControlKind control_kind(const Interpreter& interpreter, FormKey form, std::string_view name) {
  const auto* layout = find_control_layout(interpreter, form, name);
  for (const auto& [type, kind] : control_kinds) {
    if (layout && layout->type == type) return kind;
  }
  return ControlKind::other;
}

std::optional<Variant> make_control_reference(const Interpreter& interpreter, FormKey form, std::string_view name) {
  if (!find_listed_name(interpreter, form, name)) return std::nullopt;
  return Variant::form_control({form, std::string(name), control_kind(interpreter, form, name)});
}

std::optional<std::vector<std::string_view>> layout_control_names(const Interpreter& interpreter,
                                                                  const ControlRef& controls) {
  const auto& layout = form_design(interpreter, controls.form.module).layout;
  if (!layout) return std::nullopt;
  std::vector<std::string_view> names;
  for (const auto& control : layout->controls) {
    if (controls.name.empty() || equal_ignoring_ascii_case(control.parent, controls.name))
      names.push_back(control.name);
  }
  return names;
}

std::vector<Variant> controls_in(const Interpreter& interpreter, const ControlRef& controls) {
  std::vector<Variant> references;
  for (const auto name : layout_control_names(interpreter, controls).value_or(std::vector<std::string_view>{})) {
    if (auto reference = make_control_reference(interpreter, controls.form, name))
      references.push_back(std::move(*reference));
  }
  return references;
}

Fallible<std::optional<Variant>> select_control(const Interpreter& interpreter, const ControlRef& controls,
                                                const Variant& selector) {
  const bool is_whole_double =
      selector.is(VariantKind::double_precision) && std::trunc(selector.as_real()) == selector.as_real();
  if (!selector.is_whole() && !is_whole_double) {
    return make_control_reference(interpreter, controls.form, TRY(selector.to_text(interpreter.locale())).utf8());
  }
  const auto position = TRY(selector.to_double(interpreter.locale()));
  const auto names = layout_control_names(interpreter, controls).value_or(std::vector<std::string_view>{});
  if (position < 0 || position >= static_cast<double>(names.size()))
    return fail(VbaError{invalid_argument, "Invalid argument."});
  return make_control_reference(interpreter, controls.form, names[static_cast<std::size_t>(position)]);
}

Fallible<Variant> read_control(Interpreter& interpreter, const ControlRef& control, std::string_view member,
                               Arguments arguments) {
  return Control(interpreter, control).read(member, arguments);
}

Fallible<void> write_control(Interpreter& interpreter, const ControlRef& control, std::string_view member,
                             Variant value) {
  return Control(interpreter, control).write(member, std::move(value));
}

Fallible<Variant> control_default_value(Interpreter& interpreter, const ControlRef& control) {
  if (control.kind == ControlKind::label) return read_control(interpreter, control, "caption");
  if (holds_text(control.kind)) return read_control(interpreter, control, "text");
  return fail(feature_pending("form-control-default-member: " + control.name));
}

}  // namespace korvelin::vba
