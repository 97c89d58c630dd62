// The handle through which parsed XML is read: `shape.child(p::spPr, a::ln).integer("w")`.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/names.h"

namespace korvelin::xml {

struct Tree;
struct NodeRecord;
class NodeRange;

// Byte offsets into the source text, a byte order mark included.
struct Span {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;

  bool operator==(const Span&) const = default;
};

// Namespace declarations are bindings, not attributes.
struct SourceAttribute {
  Name name;
  std::string_view value;  // References resolved, white space normalised.
  Span span;               // From the name to the closing quote.
  Span value_span;         // Between the quotes.
};

struct Binding {
  std::string_view prefix;  // Empty for the default namespace.
  std::string_view uri;

  bool operator==(const Binding&) const = default;
};

// An element, a run of text, or nothing. Every query on nothing gives nothing, so lookups chain without checks.
// Handles and the views they give live as long as their `Document`. Comments and processing instructions are no nodes.
class Node {
 public:
  Node() = default;

  explicit operator bool() const { return record_ != nullptr; }
  bool operator==(const Node&) const = default;

  bool is_element() const;
  Name name() const;
  bool is(Name wanted) const;
  Ns ns() const { return name().ns; }
  std::string_view local_name() const { return name().local; }
  std::string_view qualified_name() const;  // As written, with its prefix.
  std::string_view namespace_uri() const;

  // These see elements only. The `_named` forms take a local name in any namespace.
  Node parent() const;
  Node ancestor(Name wanted) const;
  Node first_child() const;
  Node next_sibling() const;
  Node child(Name wanted) const;
  template <std::same_as<Name>... Deeper>
  Node child(Name first, Name second, Deeper... deeper) const {
    return child(first).child(second, deeper...);
  }
  Node child_named(std::string_view local) const;
  NodeRange children() const;
  NodeRange children(Name wanted) const;

  // The subtree in document order, this element included.
  Node find(Name wanted) const;
  Node find_named(std::string_view local) const;
  NodeRange descendants() const;
  NodeRange descendants(Name wanted) const;

  // The child elements and the text between them, white space included.
  NodeRange content() const;
  // A text node's text, or the text an element begins with; empty when there is none.
  std::string_view text() const;
  // All text of the subtree.
  std::string all_text() const;

  std::span<const SourceAttribute> attributes() const;
  const SourceAttribute* find_attribute(AttributeName wanted) const;
  std::optional<std::string_view> attribute(AttributeName wanted) const;
  // The value as an owned text.
  std::optional<std::string> string(AttributeName wanted) const;
  // A whole decimal number with an optional sign and nothing else; nothing when it is out of range.
  std::optional<std::int64_t> integer(AttributeName wanted) const;
  template <std::integral T>
  std::optional<T> attribute(AttributeName wanted) const {
    const auto value = integer(wanted);
    return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
  }
  // Thousandths of a percent: an integer, or "N%" as Strict packages write it.
  std::optional<std::int64_t> percentage(AttributeName wanted) const;
  // True only for "true" and "1".
  bool is_true(AttributeName wanted) const;
  // Nothing when the attribute is absent, else `is_true`.
  std::optional<bool> flag(AttributeName wanted) const;

  // The bindings in scope: this element's own in document order, then those it inherits, nearest first.
  std::vector<Binding> bindings() const;
  std::vector<Binding> own_bindings() const;

  Span span() const;
  Span content_span() const;  // Between the tags; empty and at the end of a self-closing element.
  bool is_self_closing() const;
  std::string_view source() const;  // The text of `span`.

 private:
  friend class Document;
  friend class NodeRange;

  Node(const Tree* tree, const NodeRecord* record) : tree_(tree), record_(record) {}

  const Tree* tree_ = nullptr;
  const NodeRecord* record_ = nullptr;
};

// A lazy walk over children or descendants.
class NodeRange : public std::ranges::view_interface<NodeRange> {
  enum class Walk : std::uint8_t { content, children, subtree };

 public:
  class Iterator {
   public:
    using value_type = Node;
    using difference_type = std::ptrdiff_t;

    Node operator*() const { return node_; }
    Iterator& operator++();
    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
    bool operator==(const Iterator& other) const { return node_.record_ == other.node_.record_; }

   private:
    friend class NodeRange;

    void settle(const NodeRecord* candidate);

    Node node_;
    const NodeRecord* end_ = nullptr;
    Name filter_;  // No local name: every node of the walk.
    Walk walk_ = Walk::children;
  };

  NodeRange() = default;

  Iterator begin() const { return first_; }
  Iterator end() const { return {}; }
  std::size_t count() const;
  std::vector<Node> to_vector() const;

 private:
  friend class Node;

  NodeRange(Node from, Walk walk, Name filter);

  Iterator first_;
};

}  // namespace korvelin::xml

template <>
inline constexpr bool std::ranges::enable_borrowed_range<korvelin::xml::NodeRange> = true;
