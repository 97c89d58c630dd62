// The members of the model that one attribute or one extension of the file holds: where each lives, its default and
// how it is written. The reader, the markup of new shapes and pages and their patches all go through these rows.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/page.h"
#include "pptx/vocabulary/locks.h"
#include "support/loss.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// Where in a shape a member lives.
enum class Place : std::uint8_t {
  identity,   // an attribute of the cNvPr, in every branch of alternate content
  extension,  // the `val` of a mark in an extension of the cNvPr
  lock,       // an attribute of the locks element that the kind of shape keeps in its drawing properties
};

// How a member that is set is written. One that is unset has its default, and is left out.
enum class Written : std::uint8_t {
  one,   // "1": a flag whose default is false
  zero,  // "0": an attribute that says the opposite of the member, and whose default is true
  text,  // the text, when it is not empty
};

// When a patch of a shape sets the member: whatever the kind of its source, only beside a source of the same kind, or
// after the frame, so that what either reports keeps its order.
enum class PatchStage : std::uint8_t { any_kind, same_kind, after_frame };

struct Extension {
  std::string_view uri;   // of the `a:ext`
  xml::Name mark;         // written, with a declaration of its namespace
  xml::Name alternative;  // read as well
};

struct ElementBinding {
  using Member = std::variant<std::optional<bool> Element::*, std::optional<std::string> Element::*, bool Figure::*>;

  Member member;
  Place place;
  xml::AttributeName attribute;  // of the mark, for an extension
  Written written;
  PatchStage stage;
  // For a lock, the locks of each kind of shape that, all set, stand for it too, and that are written in its place.
  std::span<const std::string_view> LockNames::* stands_for = nullptr;
  Extension extension = {};
  std::optional<LossKind> loss;  // recorded for a set member where the shape has no place for it
};

// In the order in which new markup states their attributes.
std::span<const ElementBinding> element_bindings();

// Whether the member is one of `Owner`, `Element` or `Figure`.
template <class Owner>
bool is_member_of(const ElementBinding& binding) {
  return std::visit([]<class T, class O>(T O::*) { return std::same_as<O, Owner>; }, binding.member);
}

// True, or a text that is not empty. A figure's member of an element that is no figure is unset.
bool is_set(const Element& element, const ElementBinding& binding);
// As the model holds it, so that an unset member and one set to its default differ. A figure's member differs only
// between two figures.
bool differs(const Element& source, const Element& model, const ElementBinding& binding);
// The value of its attribute, none when it is unset.
xml::Value written_value(const Element& element, const ElementBinding& binding);

// The lock attributes that a lock member is written as on that kind of shape.
std::span<const std::string_view> written_locks(const LockNames& kind, const ElementBinding& binding);

// Sets the member from the element of the file that holds its attribute, if it is one of `owner`'s, an `Element` or a
// `Figure`; a flag is also set by `also`. A flag that is not set, or a text that is empty, is left out of an element.
template <class Owner>
void read_member(Owner& owner, const ElementBinding& binding, xml::Node holder, bool also = false);

// A flag of a slide or a layout that an attribute of the page's root holds.
template <class Page>
struct PageBinding {
  bool Page::* member;
  xml::AttributeName attribute;
  Written written;
};

// In the order in which a new page states their attributes.
std::span<const PageBinding<Slide>> slide_bindings();
std::span<const PageBinding<Layout>> layout_bindings();

template <class Page>
bool read_page_member(xml::Node root, const PageBinding<Page>& binding) {
  const std::optional<std::string_view> value = root.attribute(binding.attribute);
  return binding.written == Written::zero ? value == "false" || value == "0" : value == "1" || value == "true";
}

template <class Page>
xml::Value written_page_value(const Page& page, const PageBinding<Page>& binding) {
  return xml::when(page.*binding.member, binding.written == Written::zero ? "0" : "1");
}

}  // namespace korvelin::pptx
