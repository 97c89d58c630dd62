// Patches a parsed text: what is not edited stays byte for byte, and what is put in has its prefixes bound.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xml/document.h"
#include "xml/markup.h"

namespace korvelin::xml {

// What an edit is aimed at: a source element, an element that the editor added, or nothing.
class Target {
 public:
  Target() = default;
  Target(Node source) : source_(source) {}

  explicit operator bool() const { return source_ || added_; }

 private:
  friend class Editor;

  Node source_;
  Element* added_ = nullptr;  // Valid until the children of an added parent next change.
};

// Edits are recorded against the source and settled in `render`; the nodes go on showing the source. An edit inside a
// node that is replaced or removed is dropped, a second edit of one attribute or node holds over the first, and an edit
// aimed at nothing does nothing. A self-closing element is opened once, however many children it gets.
class Editor {
 public:
  explicit Editor(Document document);

  Node root() const { return document_.root(); }
  const Document& document() const { return document_; }

  // Where the root's namespace is the default one, its elements are written without a prefix instead of declaring one.
  void allow_default_namespace() { unprefixed_ = root().ns(); }

  // Changes the value between the quotes, adds the attribute right after the element's name, or removes it.
  void set_attribute(Target element, AttributeName name, Value value);

  // The prefix that a namespace has at an element, on which it is declared when it has none.
  std::string bind_prefix(Node element, Ns ns);
  // Writes a plain attribute anew in front of another one, or first when the element has no such other.
  void move_attribute(Node element, std::string_view name, const Value& value, std::string_view before = "");

  // Puts a child in place of its namesake or of an alternative to it, such as another fill; else inserts it.
  void set_child(Target parent, Element child);
  // The same for a child that may be nothing, which then only clears the place of `name`.
  void put_or_remove_child(Target parent, Name name, Element child) {
    remove_alternatives(parent, name);
    set_child(parent, std::move(child));
  }
  // Adds children at their places in the schema's order, after those of the same place.
  void insert_child(Target parent, Markup children);
  // The first child of that name as the edits stand, set empty when there is none.
  Target ensure_child(Target parent, Name name);
  // Removes every child of that name.
  void remove_child(Target parent, Name name);
  // Removes every child that `set_child` would replace by one of that name.
  void remove_alternatives(Target parent, Name name);

  // Markup put at one place comes out in the schema's order, and otherwise in the order of the calls.
  void append_child(Target parent, Markup children);
  void prepend_child(Node parent, Markup children);
  void insert_after(Node sibling, Markup markup);

  void replace(Node node, Markup markup);
  void remove(Node node) { replace(node, {}); }
  // Replaces the siblings from `first` to `last` and whatever stands between them.
  void replace_run(Node first, Node last, Markup markup);
  void replace_content(Node element, Markup markup);
  void set_text(Node element, std::string_view text) { replace_content(element, Element::text(text)); }

  // An element as the edits inside it stand, to be put somewhere else.
  Element copy(Node element) const;
  // The same, declaring every prefix that is in scope whether the destination binds it or not.
  Element copy_with_bindings(Node element) const;

  // Whether nothing is recorded.
  bool empty() const { return edits_.empty(); }
  std::string render() const;

 private:
  enum class Kind : std::uint8_t { tag, attribute, content };

  struct Edit {
    Kind kind;
    Span span;
    Node owner;             // The element whose tag or content changes; nothing when the root is replaced.
    std::string text = {};  // Of a tag or attribute edit.
    Markup markup = {};
    int rank = 0;
    Ns attribute_ns = Ns::none;
    std::string attribute = {};
  };

  Edit& record(Edit edit);
  std::vector<Edit*> edits_of(Node owner, Kind kind);
  Edit* replacement_of(Node node);
  void replace_once(std::uint32_t key, Edit edit);
  int rank_at(Node parent, Span span, const Element& child) const;
  Element* insert_at(Node parent, std::uint32_t offset, Element child);
  void insert_all_at(Node parent, std::uint32_t offset, Markup markup);
  Element* insert_in_order(Node parent, Element child);
  Element* put_child(Node parent, Element child);
  Span open(Node element);
  template <class Matches>
  void remove_children_if(Node parent, Matches matches);
  std::string render_span(Span span, std::vector<const Edit*> edits) const;

  Document document_;
  Ns unprefixed_ = Ns::none;
  std::deque<Edit> edits_;
  std::multimap<std::uint32_t, std::size_t> by_owner_;  // From the owner's offset to its edits.
  std::map<std::uint32_t, std::size_t> replacements_;   // From an offset that stands for what is replaced.
};

}  // namespace korvelin::xml
