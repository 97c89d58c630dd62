/*
 * Ties members of the model to the XML attributes that hold them, one table row for each, so that
 * reading, writing and comparing follow the same description. A row holds a pointer to a member of
 * Element or Figure, and the functions visit it; overloads on the member's type then decide what
 * counts as set and how a value is taken. A member of a new type therefore needs its own
 * is_set_value and take.
 */
#include "pptx/vocabulary/member_bindings.h"

#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// An attribute of the cNvPr, in every branch of alternate content.
constexpr ElementBinding on_identity(ElementBinding::Member member, xml::AttributeName attribute, Written written,
                                     PatchStage stage) {
  return {.member = member, .place = Place::identity, .attribute = attribute, .written = written, .stage = stage};
}

// A flag that the `val` of a mark in an extension of the cNvPr holds.
constexpr ElementBinding in_extension(ElementBinding::Member member, Extension extension) {
  return {member, Place::extension, "val", Written::one, PatchStage::any_kind, nullptr, extension};
}

// A flag that an attribute of the locks element of the kind of shape holds; where a shape has none, it is lost.
constexpr ElementBinding as_lock(ElementBinding::Member member, xml::AttributeName attribute, PatchStage stage,
                                 LossKind loss, std::span<const std::string_view> LockNames::* stands_for = nullptr) {
  return {member, Place::lock, attribute, Written::one, stage, stands_for, {}, loss};
}

template <class T>
const T* value_in(const Element& element, T Element::* member) {
  return &(element.*member);
}

// A member of Figure exists only on a figure; for any other element the result is null, which
// callers must check.
template <class T>
const T* value_in(const Element& element, T Figure::* member) {
  const Figure* figure = element.as<Figure>();
  return figure ? &(figure->*member) : nullptr;
}

// An optional flag that holds false counts as not set, just like an absent one, and so does an
// empty string.
bool is_set_value(const std::optional<bool>& value) { return value == true; }
bool is_set_value(bool value) { return value; }
bool is_set_value(const std::optional<std::string>& value) { return value && !value->empty(); }

// A flag written as zero is reversed: show="0" or show="false" means hidden. An absent attribute
// gives false, as it equals neither text.
bool flag_in(xml::Node holder, const ElementBinding& binding) {
  if (binding.written != Written::zero) return holder.is_true(binding.attribute);
  const std::optional<std::string_view> value = holder.attribute(binding.attribute);
  return value == "false" || value == "0";
}

// False is never stored: a flag that is off becomes an empty optional. `also` switches the flag on
// whatever the holder says.
void take(std::optional<bool>& member, const ElementBinding& binding, xml::Node holder, bool also) {
  member = also || flag_in(holder, binding) ? std::optional(true) : std::nullopt;
}

void take(bool& member, const ElementBinding& binding, xml::Node holder, bool also) {
  member = also || flag_in(holder, binding);
}

// An empty attribute is taken as absent, and `also` has no meaning for text.
void take(std::optional<std::string>& member, const ElementBinding& binding, xml::Node holder, bool) {
  const std::string_view text = holder.attribute(binding.attribute).value_or("");
  member = text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

std::span<const ElementBinding> element_bindings() {
  // Static, because the returned span views the array after the call has ended.
  static constexpr ElementBinding bindings[] = {
      on_identity(&Element::alt_text, "descr", Written::text, PatchStage::same_kind),
      on_identity(&Element::hidden, "hidden", Written::one, PatchStage::any_kind),
      in_extension(&Element::decorative, {"{C183D7F6-B498-43B3-948B-1728B52AA6E4}", adec::decorative, a16::decorative}),
      as_lock(&Element::no_select, "noSelect", PatchStage::any_kind, LossKind::select_lock, &LockNames::select_locks),
      as_lock(&Figure::lock_aspect, "noChangeAspect", PatchStage::after_frame, LossKind::aspect_lock),
  };
  return bindings;
}

std::span<const PageBinding<Slide>> slide_bindings() {
  static constexpr PageBinding<Slide> bindings[] = {
      {&Slide::hides_master_shapes, "showMasterSp", Written::zero},
      {&Slide::hidden, "show", Written::zero},
  };
  return bindings;
}

std::span<const PageBinding<Layout>> layout_bindings() {
  static constexpr PageBinding<Layout> bindings[] = {
      {&Layout::hides_master_shapes, "showMasterSp", Written::zero},
  };
  return bindings;
}

bool is_set(const Element& element, const ElementBinding& binding) {
  return std::visit(
      [&](auto member) {
        const auto* value = value_in(element, member);
        return value && is_set_value(*value);
      },
      binding.member);
}

// False when either side lacks the member, as with lock_aspect on something other than a figure.
// The raw values are compared, so an optional flag that is absent on one side and false on the
// other differs, although neither is set.
bool differs(const Element& source, const Element& model, const ElementBinding& binding) {
  return std::visit(
      [&](auto member) {
        const auto *before = value_in(source, member), *after = value_in(model, member);
        return before && after && *before != *after;
      },
      binding.member);
}

xml::Value written_value(const Element& element, const ElementBinding& binding) {
  if (!is_set(element, binding)) return {};
  switch (binding.written) {
    case Written::one:
      return "1";
    case Written::zero:
      return "0";
    case Written::text:
      break;
  }
  // Only text gets this far, and is_set has already shown that it is present and not empty.
  const auto* text = std::get_if<std::optional<std::string> Element::*>(&binding.member);
  return text ? xml::Value(element.**text) : xml::Value();
}

// A binding with `stands_for` gives a whole list: for a pic, noSelect becomes the nine names of
// its select_locks. Otherwise the span views the name inside the binding itself, so the binding
// must outlive it.
std::span<const std::string_view> written_locks(const LockNames& kind, const ElementBinding& binding) {
  return binding.stands_for ? kind.*binding.stands_for : std::span(&binding.attribute.local, 1);
}

template <class Owner>
void read_member(Owner& owner, const ElementBinding& binding, xml::Node holder, bool also) {
  std::visit(
      [&]<class T, class O>(T O::* member) {
        // A binding whose member belongs to the other type is silently passed over. Reading all
        // the members of a figure thus takes a call with it as an Element and another with it as a
        // Figure.
        if constexpr (std::same_as<O, Owner>) take(owner.*member, binding, holder, also);
      },
      binding.member);
}

// The template's body is visible only here, so each owner type that other sources use needs its
// own instantiation.
template void read_member(Element&, const ElementBinding&, xml::Node, bool);
template void read_member(Figure&, const ElementBinding&, xml::Node, bool);

}  // namespace korvelin::pptx
