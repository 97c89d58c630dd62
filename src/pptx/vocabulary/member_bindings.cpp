#include "pptx/vocabulary/member_bindings.h"

#include "xml/names.h"

namespace korvelin::pptx {
namespace {

constexpr ElementBinding element_rows[] = {
    {.member = &Element::alt_text,
     .place = Place::identity,
     .attribute = "descr",
     .written = Written::text,
     .stage = PatchStage::same_kind},
    {.member = &Element::hidden,
     .place = Place::identity,
     .attribute = "hidden",
     .written = Written::one,
     .stage = PatchStage::any_kind},
    {.member = &Element::decorative,
     .place = Place::extension,
     .attribute = "val",
     .written = Written::one,
     .stage = PatchStage::any_kind,
     .extension = {"{C183D7F6-B498-43B3-948B-1728B52AA6E4}", adec::decorative, a16::decorative}},
    {.member = &Element::no_select,
     .place = Place::lock,
     .attribute = "noSelect",
     .written = Written::one,
     .stage = PatchStage::any_kind,
     .stands_for = &LockNames::select_locks,
     .loss = LossKind::select_lock},
    {.member = &Figure::lock_aspect,
     .place = Place::lock,
     .attribute = "noChangeAspect",
     .written = Written::one,
     .stage = PatchStage::after_frame,
     .loss = LossKind::aspect_lock},
};

constexpr PageBinding<Slide> slide_rows[] = {
    {&Slide::hides_master_shapes, "showMasterSp", Written::zero},
    {&Slide::hidden, "show", Written::zero},
};

constexpr PageBinding<Layout> layout_rows[] = {
    {&Layout::hides_master_shapes, "showMasterSp", Written::zero},
};

template <class T>
const T* value_in(const Element& element, T Element::* member) {
  return &(element.*member);
}

template <class T>
const T* value_in(const Element& element, T Figure::* member) {
  const Figure* figure = element.as<Figure>();
  return figure ? &(figure->*member) : nullptr;
}

bool is_set_value(const std::optional<bool>& value) { return value == true; }
bool is_set_value(bool value) { return value; }
bool is_set_value(const std::optional<std::string>& value) { return value && !value->empty(); }

bool flag_in(xml::Node holder, const ElementBinding& binding) {
  if (binding.written != Written::zero) return holder.is_true(binding.attribute);
  const std::optional<std::string_view> value = holder.attribute(binding.attribute);
  return value == "false" || value == "0";
}

void take(std::optional<bool>& member, const ElementBinding& binding, xml::Node holder, bool also) {
  member = also || flag_in(holder, binding) ? std::optional(true) : std::nullopt;
}

void take(bool& member, const ElementBinding& binding, xml::Node holder, bool also) {
  member = also || flag_in(holder, binding);
}

void take(std::optional<std::string>& member, const ElementBinding& binding, xml::Node holder, bool) {
  const std::string_view text = holder.attribute(binding.attribute).value_or("");
  member = text.empty() ? std::nullopt : std::optional<std::string>(text);
}

template <class Owner>
void read_into(Owner& owner, const ElementBinding& binding, xml::Node holder, bool also) {
  std::visit(
      [&]<class T, class O>(T O::* member) {
        if constexpr (std::same_as<O, Owner>) take(owner.*member, binding, holder, also);
      },
      binding.member);
}

}  // namespace

std::span<const ElementBinding> element_bindings() { return element_rows; }

std::span<const PageBinding<Slide>> slide_bindings() { return slide_rows; }

std::span<const PageBinding<Layout>> layout_bindings() { return layout_rows; }

bool is_set(const Element& element, const ElementBinding& binding) {
  return std::visit(
      [&](auto member) {
        const auto* value = value_in(element, member);
        return value && is_set_value(*value);
      },
      binding.member);
}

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
  const auto* text = std::get_if<std::optional<std::string> Element::*>(&binding.member);
  return text ? xml::Value(element.**text) : xml::Value();
  return {};
}

std::span<const std::string_view> written_locks(const LockNames& kind, const ElementBinding& binding) {
  return binding.stands_for ? kind.*binding.stands_for : std::span(&binding.attribute.local, 1);
}

void read_member(Element& owner, const ElementBinding& binding, xml::Node holder, bool also) {
  read_into(owner, binding, holder, also);
}

void read_member(Figure& owner, const ElementBinding& binding, xml::Node holder, bool also) {
  read_into(owner, binding, holder, also);
}

}  // namespace korvelin::pptx
