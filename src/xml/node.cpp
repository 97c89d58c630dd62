/*
 * Answers queries on parsed XML by pointer steps over an array of records in document order, where
 * an element is followed at once by its whole subtree. `subtree_size` counts the record itself, so
 * adding it skips past a subtree, while adding one steps inside. Lookups either scan the records
 * directly or take nodes from a `NodeRange`, whose iterator does its searching in `settle`.
 * Attributes and namespace bindings sit in arrays of the shared `Tree`, which the records refer to
 * by index.
 */
#include "xml/node.h"

#include <algorithm>
#include <cstring>

#include "support/number_text.h"
#include "support/saturating.h"
#include "xml/tree.h"

namespace korvelin::xml {
namespace {

// A text record uses the same `text` and `text_size`, so without `is_element` a run of text
// reading "ln" would pass for an element of that name.
bool has_local_name(const NodeRecord& record, std::string_view local) {
  return record.text_size == local.size() && record.is_element &&
         std::memcmp(record.text, local.data(), record.text_size) == 0;
}

bool has_name(const NodeRecord& record, const Name& name) {
  return record.ns == name.ns && has_local_name(record, name.local);
}

}  // namespace

bool Node::is_element() const { return record_ && record_->is_element; }

Name Node::name() const { return is_element() ? Name{record_->ns, {record_->text, record_->text_size}} : Name{}; }

bool Node::is(Name wanted) const { return record_ && has_name(*record_, wanted); }

std::string_view Node::qualified_name() const {
  if (!is_element()) return {};
  // `text` points into the source at the local name, so the view runs from just after the opening
  // bracket to the end of that name, as in "a:ln".
  return {tree_->source.data() + record_->span.begin + 1, record_->text + record_->text_size};
}

std::string_view Node::namespace_uri() const {
  // Text and empty handles leave here, since their `ns()` is `Ns::none`; past this line `record_`
  // is set.
  if (ns() != Ns::other) return uri_of(ns());
  const auto qualified = qualified_name();
  const auto colon = qualified.find(':');
  const auto prefix = qualified.substr(0, colon == qualified.npos ? 0 : colon);
  // The table has no URI for `Ns::other`, so the prefix is looked up from the innermost binding
  // outwards. The loop has no end test: it relies on the chain holding the prefix, the empty one
  // included.
  const BindingRecord* binding = &tree_->bindings[record_->scope];
  while (binding->binding.prefix != prefix) binding = &tree_->bindings[binding->outer];
  return binding->binding.uri;
}

Node Node::parent() const {
  // A distance of zero marks a record without a parent.
  return record_ && record_->distance_to_parent ? Node(tree_, record_ - record_->distance_to_parent) : Node();
}

Node Node::ancestor(Name wanted) const {
  Node node = parent();
  while (node && !node.is(wanted)) node = node.parent();
  return node;
}

// An empty range may be dereferenced here: its begin holds an empty `Node`, which becomes the
// result.
Node Node::first_child() const { return *children().begin(); }

Node Node::next_sibling() const {
  const NodeRecord* above = parent().record_;
  if (!above) return {};
  // Starts past this node's own subtree. What lies before the next element is text, one record
  // each, so stepping by one enters no sibling's subtree.
  for (auto* at = record_ + record_->subtree_size; at < above + above->subtree_size; ++at) {
    if (at->is_element) return {tree_, at};
  }
  return {};
}

Node Node::child(Name wanted) const {
  if (!record_) return {};
  // Jumps over each child's subtree, so a deeper element of that name is not found. With children
  // of sizes 3 and 1, it looks at offsets 1 and 4 and ends at 5.
  for (auto *at = record_ + 1, *end = record_ + record_->subtree_size; at < end; at += at->subtree_size) {
    if (has_name(*at, wanted)) return {tree_, at};
  }
  return {};
}

Node Node::child_named(std::string_view local) const {
  for (const Node node : children()) {
    if (has_local_name(*node.record_, local)) return node;
  }
  return {};
}

Node Node::find(Name wanted) const { return *descendants(wanted).begin(); }

Node Node::find_named(std::string_view local) const {
  for (const Node node : descendants()) {
    if (has_local_name(*node.record_, local)) return node;
  }
  return {};
}

NodeRange Node::children() const { return {*this, NodeRange::Walk::children, {}}; }

NodeRange Node::children(Name wanted) const { return {*this, NodeRange::Walk::children, wanted}; }

NodeRange Node::descendants() const { return {*this, NodeRange::Walk::subtree, {}}; }

NodeRange Node::descendants(Name wanted) const { return {*this, NodeRange::Walk::subtree, wanted}; }

NodeRange Node::content() const { return {*this, NodeRange::Walk::content, {}}; }

std::string_view Node::text() const {
  if (!record_) return {};
  // The first child is the record right after its parent. A text node or a childless element has
  // size 1 and stands for itself; the next line turns an element into empty text.
  const NodeRecord* holder = record_->subtree_size > 1 ? record_ + 1 : record_;
  return holder->is_element ? std::string_view() : std::string_view(holder->text, holder->text_size);
}

std::string Node::all_text() const {
  std::string text;
  for (const NodeRecord& record : std::span(record_, record_ ? record_->subtree_size : 0)) {
    if (!record.is_element) text.append(record.text, record.text_size);
  }
  return text;
}

std::span<const SourceAttribute> Node::attributes() const {
  if (!record_) return {};
  return {tree_->attributes.data() + record_->first_attribute, record_->attribute_count};
}

const SourceAttribute* Node::find_attribute(AttributeName wanted) const {
  for (const SourceAttribute& attribute : attributes()) {
    // A plain name carries `Ns::none`, so "id" does not match an attribute written `r:id`; that
    // takes `r::id`.
    if (attribute.name.local == wanted.local && attribute.name.ns == wanted.ns) return &attribute;
  }
  return nullptr;
}

std::optional<std::string_view> Node::attribute(AttributeName wanted) const {
  const SourceAttribute* found = find_attribute(wanted);
  return found ? std::optional(found->value) : std::nullopt;
}

std::optional<std::string> Node::string(AttributeName wanted) const {
  return std::optional<std::string>(attribute(wanted));
}

std::optional<std::int64_t> Node::integer(AttributeName wanted) const {
  const SourceAttribute* found = find_attribute(wanted);
  return found ? parse_integer<std::int64_t>(found->value) : std::nullopt;
}

std::optional<std::int64_t> Node::percentage(AttributeName wanted) const {
  const auto text = attribute(wanted);
  if (!text) return std::nullopt;
  // Both spellings end in the same unit: "50000" is taken as it stands, while "50%" is read as 50
  // and scaled by 1000 to 50000.
  if (!text->ends_with('%')) return parse_integer<std::int64_t>(*text);
  const auto percent = parse_finite(text->substr(0, text->size() - 1));
  return percent ? std::optional(scale_round(*percent, 1000)) : std::nullopt;
}

bool Node::is_true(AttributeName wanted) const { return flag(wanted).value_or(false); }

std::optional<bool> Node::flag(AttributeName wanted) const {
  const SourceAttribute* found = find_attribute(wanted);
  // Any other value, such as "on" or "TRUE", gives false rather than nothing.
  return found ? std::optional(found->value == "1" || found->value == "true") : std::nullopt;
}

std::vector<Binding> Node::own_bindings() const {
  if (!record_) return {};
  const NodeRecord* above = parent().record_;
  // A scope is the index of the innermost binding, and `outer` leads to the next one out. Equal
  // scopes mean no own declarations. With chain lengths of 5 here and 3 above, two bindings are
  // the element's own.
  const std::uint32_t inherited = above ? above->scope : 0;
  std::vector<Binding> own;
  own.reserve(tree_->bindings[record_->scope].chain_length - tree_->bindings[inherited].chain_length);
  for (auto at = record_->scope; at != inherited; at = tree_->bindings[at].outer) {
    own.push_back(tree_->bindings[at].binding);
  }
  std::ranges::reverse(own);
  return own;
}

// Walks the chain of bindings in place and takes its memory once: every render and copy of an element asks for it.
std::vector<Binding> Node::bindings() const {
  std::vector<Binding> in_scope;
  if (!record_) return in_scope;
  // An upper bound, since the chain also counts hidden bindings.
  in_scope.reserve(tree_->bindings[record_->scope].chain_length);
  for (Node node = *this; node; node = node.parent()) {
    const NodeRecord* above = node.parent().record_;
    // Those of nearer elements, which hide the same prefix further out.
    const auto nearer = static_cast<std::ptrdiff_t>(in_scope.size());
    for (auto at = node.record_->scope; at != (above ? above->scope : 0); at = tree_->bindings[at].outer) {
      const Binding& binding = tree_->bindings[at].binding;
      // If an element binds a to X, and its parent binds a to Y and p to Z, the result is a to X,
      // then p to Z.
      if (std::ranges::count(in_scope.begin(), in_scope.begin() + nearer, binding.prefix, &Binding::prefix) == 0) {
        in_scope.push_back(binding);
      }
    }
    // The chain gives an element's own bindings last first.
    std::reverse(in_scope.begin() + nearer, in_scope.end());
  }
  return in_scope;
}

Span Node::span() const { return record_ ? record_->span : Span{}; }

Span Node::content_span() const { return record_ ? record_->content : Span{}; }

// Tests the position, not the length: a start tag followed at once by its end tag has empty
// content too, but that lies before the end tag.
bool Node::is_self_closing() const { return is_element() && record_->content.begin == record_->span.end; }

std::string_view Node::source() const {
  if (!record_) return {};
  return tree_->source.substr(record_->span.begin, record_->span.end - record_->span.begin);
}

// For an empty handle `first_` keeps its defaults and so equals `end()`.
NodeRange::NodeRange(Node from, Walk walk, Name filter) {
  if (!from) return;
  first_.node_.tree_ = from.tree_;
  first_.end_ = from.record_ + from.record_->subtree_size;
  first_.filter_ = filter;
  first_.walk_ = walk;
  // A subtree walk includes its starting node. The others begin one record on, which for a
  // childless node is already the end.
  first_.settle(walk == Walk::subtree ? from.record_ : from.record_ + 1);
}

std::size_t NodeRange::count() const { return static_cast<std::size_t>(std::ranges::distance(begin(), end())); }

std::vector<Node> NodeRange::to_vector() const {
  std::vector<Node> nodes;
  // A second walk costs less than growing the vector step by step.
  nodes.reserve(count());
  for (const Node node : *this) nodes.push_back(node);
  return nodes;
}

NodeRange::Iterator& NodeRange::Iterator::operator++() {
  // Needs a current node, so an iterator at the end must not be advanced.
  settle(node_.record_ + (walk_ == Walk::subtree ? 1 : node_.record_->subtree_size));
  return *this;
}

// Moves to the first acceptable record, `candidate` itself included.
void NodeRange::Iterator::settle(const NodeRecord* candidate) {
  // A default `Name` has null data, which means no filter; the pointer is tested, not the length.
  const bool filtered = filter_.local.data() != nullptr;
  for (; candidate < end_; candidate += walk_ == Walk::subtree ? 1 : candidate->subtree_size) {
    if (filtered ? has_name(*candidate, filter_) : candidate->is_element || walk_ == Walk::content) {
      node_.record_ = candidate;
      return;
    }
  }
  // Equals `end()`, as iterators compare by record alone.
  node_ = {};
}

}  // namespace korvelin::xml
