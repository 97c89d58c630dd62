/*
 * Answers a macro's property reads from the deck and turns its assignments into logged deck
 * operations. Both begin with resolve, which yields a plain value, an object or a property of a
 * shape; objects reach the macro as handles, and the table behind these takes part in resolving
 * later paths. Message boxes are answered at once from their style.
 */
#include "macro/slide_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korvelin::macro {
namespace {

using vba::HostAnswer;
using vba::Variant;

// The macro receives these numbers from MsgBox, so their order is fixed: vbOK is 1 and vbNo is 7.
// Zero marks the unused places in button_sets.
enum Button : std::int16_t { none, ok, cancel, abort, retry, ignore, yes, no };

// The buttons of a message box, by the low four bits of its style.
constexpr std::array<std::array<Button, 4>, 16> button_sets = {{
    {ok},
    {ok, cancel},
    {abort, retry, ignore},
    {yes, no, cancel},
    {yes, no},
    {retry, cancel},
}};

// Bits 8 and 9 of the style number the default button; one that the set does not have means the first.
Button default_button(std::uint32_t style) {
  const auto& buttons = button_sets[style % button_sets.size()];
  // Style 260 selects row 4, {yes, no}, and place 1 in it, so the answer is no.
  const Button chosen = buttons[(style >> 8U) % buttons.size()];
  // A row without buttons starts with none, which is zero, so the maximum makes it ok.
  return chosen != none ? chosen : std::max(buttons.front(), ok);
}

Variant read(const Element& element, const Measure* measure) {
  if (measure) {
    return Variant::single(static_cast<float>(static_cast<double>(element.transform.*measure->field) / emu_per_point));
  }
  const RichText* text = element.as<RichText>();
  return Variant::string(text ? std::string_view(text->text) : std::string_view());
}

// The member of "element_update" that makes the assignment.
HostAnswer<json::Member> change_to(const Variant& value, const Measure* measure, vba::PathView path) {
  if (measure) {
    const auto emu = points_to_emu(value);
    if (!emu) return not_measured_error(path);
    return json::Member{"transform", json::Object{{std::string(measure->key), *emu}}};
  }
  const auto text = value.to_text({});
  if (text) return json::Member{"text", text->utf8()};
  // A failure that carries a VBA error passes it on; one without becomes the not-measured error.
  return text.error().vba() ? fail(*text.error().vba()) : not_measured_error(path);
}

}  // namespace

HostAnswer<ResolvedHostPath> SlideHost::resolve(vba::PathView path) {
  return resolve_host_path(deck_, objects_, vba::split_call_arguments(path).path);
}

Variant SlideHost::handle_of(const HostObject& object) {
  // The next free index is the handle, so an object seen again keeps its number. Reordering or
  // shortening objects_ would make handles that the macro holds point elsewhere.
  const auto [entry, is_new] = handles_.try_emplace(object, objects_.size());
  if (is_new) objects_.push_back(object);
  return Variant::host_object(entry->second);
}

HostAnswer<Variant> SlideHost::get_property(vba::PathView path) {
  const ResolvedHostPath resolved = TRY(resolve(path));
  if (const auto* value = std::get_if<Variant>(&resolved)) return *value;
  if (const auto* object = std::get_if<HostObject>(&resolved)) return handle_of(*object);
  const auto& [shape, measure] = std::get<ShapeProperty>(resolved);
  const Element* element = deck_.find_element(shape.slide_id, shape.element_id);
  if (!element) return not_measured_error(path);
  Variant value = read(*element, measure);
  if (value.owns_storage() && !vba::require_memory(0)) return fail(vba::vba_error(vba::ErrorNumber::out_of_memory));
  return value;
}

HostAnswer<void> SlideHost::let_property(vba::PathView path, const Variant& value, bool) {
  const ResolvedHostPath resolved = TRY(resolve(path));
  const auto* property = std::get_if<ShapeProperty>(&resolved);
  if (!property) return not_measured_error(path);
  // The value is converted before the deck is touched, so one that cannot be converted leaves no
  // operation behind.
  const json::Member change = TRY(change_to(value, property->measure, path));
  TRY(deck_.run(path, "element_update",
                {{"slideId", property->shape.slide_id}, {"elementId", property->shape.element_id}, change}));
  return {};
}

HostAnswer<Variant> SlideHost::object_default_value(const Variant& object) {
  return fail(vba::vba_error(
      vba::ErrorNumber::unsupported_member,
      fmt::format("PowerPoint object model: default property of {} is not measured", object.describe())));
}

HostAnswer<std::optional<Variant>> SlideHost::msgbox(const vba::MsgBoxRequest& request) {
  // A kept prompt outlives the call, so its size is charged before it is stored.
  if (!vba::spend_memory(sizeof request.prompt + request.prompt.size())) {
    return fail(vba::vba_error(vba::ErrorNumber::out_of_memory));
  }
  messages_.push_back(request.prompt);
  return Variant::integer(default_button(static_cast<std::uint32_t>(request.buttons)));
}

}  // namespace korvelin::macro
