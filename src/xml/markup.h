// New markup as values. Prefixes are chosen, and missing ones declared, where the markup is put:
//
//   element(a::ln, {{"w", width}, {"cap", optional_cap}}, fill, element(a::prstDash, {{"val", "dot"}}))
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "xml/node.h"

namespace korvelin::xml {

// An attribute's value, unescaped. Without one the attribute is left out, or removed. Booleans give "1" and "0".
class Value {
 public:
  Value() = default;
  Value(std::nullopt_t) {}
  Value(const char* text) : text_(text) {}
  Value(std::string_view text) : text_(text) {}
  Value(std::string text) : text_(std::move(text)) {}
  template <std::integral T>
  Value(T number) : text_(std::to_string(number)) {}
  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

  const std::optional<std::string>& text() const { return text_; }
  bool operator==(const Value&) const = default;

 private:
  std::optional<std::string> text_;
};

// The value when the condition holds, else none: `{"flipH", when(flipped)}`, `{"rot", when(angle != 0, angle)}`.
inline Value when(bool condition, Value value = "1") { return condition ? std::move(value) : Value(); }

struct Attribute {
  AttributeName name;
  Value value;
};

// A namespace declaration under the usual prefix, written at this place among the attributes.
inline Attribute xmlns(Ns ns) { return {Name{ns, {}}, uri_of(ns)}; }

class Element;

// Zero or more siblings.
class Markup {
 public:
  Markup();
  Markup(Element only);
  Markup(std::initializer_list<Element> elements);
  Markup(std::vector<Element> elements);

  Markup& operator+=(Element more);
  Markup& operator+=(Markup more);

  bool empty() const;
  std::vector<Element>::const_iterator begin() const;
  std::vector<Element>::const_iterator end() const;
  bool operator==(const Markup&) const;

 private:
  friend class Editor;
  friend class Element;

  std::vector<Element> elements_;
};

// An element, a run of text, or nothing. Nothing is skipped wherever it is added, so emitters need no optional.
class Element {
 public:
  Element() = default;
  explicit Element(Name name, std::initializer_list<Attribute> attributes = {});

  // A source element that can still be changed: its attributes in order, its child elements as `copy_of` gives them.
  static Element from(Node source);
  // A source node byte for byte, taking along the bindings it needs. Changing it has no effect, but for its name.
  static Element copy_of(Node source);
  // Character data. An element that holds some, even none at all, is written with an end tag.
  static Element text(std::string_view characters);

  explicit operator bool() const { return kind_ != Kind::nothing; }
  bool operator==(const Element&) const = default;
  Name name() const { return {ns_, local_}; }
  Element& rename(Name name);

  // Changes an attribute where it stands, adds it after the others, or removes it.
  Element& set(AttributeName name, Value value);
  // The same, except that an attribute that is there already moves behind the others.
  Element& restate(AttributeName name, Value value) { return set(name, std::nullopt).set(name, std::move(value)); }
  std::optional<std::string_view> attribute(AttributeName name) const;
  bool has_attributes() const { return !attributes_.empty(); }

  Element& add(Element child);
  Element& add(Markup children);
  // Room for that many more children.
  Element& reserve_children(std::size_t count);
  // Adds a child at its place in the schema's order, after those of the same place.
  Element& insert_child(Element child);
  // Puts a child in place of its namesake or of an alternative to it, such as another fill; else inserts it.
  Element& set_child(Element child);
  // Removes every child of that name.
  Element& remove_child(Name name);
  // Removes every child that `set_child` would replace by one of that name.
  Element& remove_alternatives(Name name);
  Element* child(Name name);
  const Element* child(Name name) const;
  const Markup& children() const { return children_; }

 private:
  friend class Editor;
  friend class Renderer;
  friend Markup literal(std::string_view markup);

  enum class Kind : unsigned char { nothing, element, text, copy };

  struct OwnedAttribute {
    Ns ns;
    std::string local;  // Empty for a declaration of `ns`.
    std::string value;
    bool operator==(const OwnedAttribute&) const = default;
  };
  struct OwnedBinding {
    std::string prefix;
    // A usual namespace is kept by its `Ns`, since copied markup binds those often and their URIs are long.
    Ns ns = Ns::other;
    std::string other_uri;  // Of any other.
    std::string_view uri() const { return ns == Ns::other ? std::string_view(other_uri) : uri_of(ns); }
    bool operator==(const OwnedBinding&) const = default;
  };

  static Element deep_copy(Node source);
  void rename_copy(Name name);
  static Element copy_with_text(Node source, std::string text);
  void adopt(Node source, const SourceAttribute& attribute);
  void require(const Binding& binding);
  // The name that decides its place among the children of `parent`.
  Name ordering_name(Name parent) const;

  Kind kind_ = Kind::nothing;
  Ns ns_ = Ns::none;
  std::string local_;
  std::string text_;  // Character data, or a copy's source text.
  std::vector<OwnedAttribute> attributes_;
  std::vector<OwnedBinding> required_;  // Bindings that copied text relies on.
  Markup children_;
};

// Each child is an `Element` or a `Markup`.
template <class... Children>
Element element(Name name, std::initializer_list<Attribute> attributes, Children&&... children) {
  Element made(name, attributes);
  // Built a great many times a save: the single elements among the children take one allocation between them.
  made.reserve_children((std::size_t{0} + ... + std::is_same_v<std::remove_cvref_t<Children>, Element>));
  (made.add(std::forward<Children>(children)), ...);
  return made;
}

template <class... Children>
Element element(Name name, Children&&... children) {
  return element(name, {}, std::forward<Children>(children)...);
}

// Siblings moved into place, where a braced list would copy each of them.
template <class... Elements>
Markup siblings(Elements&&... elements) {
  std::vector<Element> made;
  made.reserve(sizeof...(Elements));
  (made.push_back(std::forward<Elements>(elements)), ...);
  return Markup(std::move(made));
}

// The element around the children, or nothing when there are none.
Element wrap(Name name, Markup children);

// `<name val="…"/>`, or nothing without a value.
Element val_element(Name name, Value value);

// `<name>text</name>`.
Element text_element(Name name, std::string_view text);

// Fixed markup, written with the usual prefixes. Empty when it is not well-formed.
Markup literal(std::string_view markup);

// The markup as it would read in a part that binds the usual prefixes.
std::string to_string(const Markup& markup);

// A whole part: the XML declaration, a line break and the root.
std::string to_part(const Element& root, std::string_view line_break = "\n");

}  // namespace korvelin::xml
