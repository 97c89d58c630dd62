/*
 * Gathers changes to a parsed document and leaves the document itself alone; rendering copies the
 * source and splices them in. Each change is an Edit: a span of the source, empty for an
 * insertion, and the text or markup that takes its place. Edits are found again by the offset
 * where their owner starts, and keyed replacements also by their key, so that a later change under
 * the same key overwrites the earlier one. A Target is either a node of the source, changed
 * through edits, or an element that was itself added, which is changed directly.
 */
#include "xml/editor.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "xml/child_order.h"
#include "xml/escape.h"
#include "xml/renderer.h"

namespace korvelin::xml {
namespace {

// The key for edits without an owner, such as the replacement of the root, which has no parent.
constexpr std::uint32_t no_owner = std::numeric_limits<std::uint32_t>::max();

std::uint32_t key_of(Node owner) { return owner ? owner.span().begin : no_owner; }

std::uint32_t name_end(Node element) {
  return element.span().begin + 1 + static_cast<std::uint32_t>(element.qualified_name().size());
}

}  // namespace

Editor::Editor(Document document) : document_(std::move(document)) {}

Editor::Edit& Editor::record(Edit edit) {
  by_owner_.emplace(key_of(edit.owner), edits_.size());
  return edits_.emplace_back(std::move(edit));
}

std::vector<Editor::Edit*> Editor::edits_of(Node owner, Kind kind) {
  std::vector<Edit*> found;
  for (auto [at, end] = by_owner_.equal_range(key_of(owner)); at != end; ++at) {
    if (edits_[at->second].kind == kind) found.push_back(&edits_[at->second]);
  }
  return found;
}

std::string Editor::bind_prefix(Node element, Ns ns) {
  Renderer renderer(element.bindings());
  std::string declaration;
  renderer.declare_if_missing(declaration, ns);
  // The same declaration may already wait in an earlier edit of this tag; a second one would
  // declare the prefix twice.
  if (!declaration.empty() && std::ranges::count(edits_of(element, Kind::tag), declaration, &Edit::text) == 0) {
    record({Kind::tag, {name_end(element), name_end(element)}, element, declaration});
  }
  return std::string(*renderer.prefix_for(ns));
}

void Editor::set_attribute(Target element, AttributeName name, Value value) {
  if (element.added_) element.added_->set(name, value);
  const Node node = element.source_;
  if (!node) return;

  // No value means removal. If the source already has the value, the edit stays empty; it still
  // overwrites an earlier one below, so setting 1 to 2 and back to 1 gives the source again.
  Edit edit{.kind = Kind::attribute, .span = {name_end(node), name_end(node)}, .owner = node};
  const SourceAttribute* existing = node.find_attribute(name);
  if (existing && !value.text()) {
    // One byte more in front, the white space that the parser requires there.
    edit.span = {existing->span.begin - 1, existing->span.end};
  } else if (existing && existing->value != *value.text()) {
    edit.span = existing->value_span;
    append_escaped_attribute(edit.text, *value.text());
  } else if (!existing && value.text()) {
    std::string written = name.ns == Ns::none ? "" : bind_prefix(node, name.ns) + ":";
    append_attribute(edit.text, written.append(name.local), *value.text());
  }
  edit.attribute_ns = name.ns;
  edit.attribute = name.local;
  for (Edit* earlier : edits_of(node, Kind::attribute)) {
    if (Name{earlier->attribute_ns, earlier->attribute} == name) {
      *earlier = std::move(edit);
      return;
    }
  }
  if (edit.span.begin != edit.span.end || !edit.text.empty()) record(std::move(edit));
}

void Editor::move_attribute(Node element, std::string_view name, const Value& value, std::string_view before) {
  set_attribute(element, name, std::nullopt);
  if (!element || !value.text()) return;
  const SourceAttribute* follower = element.find_attribute(before);
  const std::uint32_t offset = follower ? follower->span.begin - 1 : name_end(element);
  append_attribute(record({Kind::tag, {offset, offset}, element}).text, name, *value.text());
}

// Gives the span of the content. The "/" of a self-closing tag becomes ">" and its ">" the end tag, so children have a
// place between the two.
Span Editor::open(Node element) {
  if (!element.is_self_closing()) return element.content_span();
  // For an element a that spans 0 to 4 this is 3: the slash at 2 becomes the end of the start tag,
  // the byte at 3 the end tag, and children go in at 3, ahead of that replacement. replace_once
  // keeps a second call from adding the edits again.
  const std::uint32_t inside = element.span().end - 1;
  replace_once(inside - 1, {Kind::tag, {inside - 1, inside}, element, ">"});
  replace_once(inside, {Kind::tag, {inside, inside + 1}, element, "</" + std::string(element.qualified_name()) + ">"});
  return {inside, inside};
}

// The rank sorts insertions that share an offset, whatever the order of the calls.
int Editor::rank_at(Node parent, Span span, const Element& child) const {
  if (const auto slot = slot_of(parent.name(), child.ordering_name(parent.name()))) return slot->rank;
  // What the schemas do not place stays behind the insertion before it.
  if (const auto after = by_owner_.upper_bound(key_of(parent)); after != by_owner_.begin()) {
    const Edit& previous = edits_[std::prev(after)->second];
    if (previous.span == span) return previous.rank;
  }
  return 0;
}

Element* Editor::insert_at(Node parent, std::uint32_t offset, Element child) {
  const Span span{offset, offset};
  const int rank = rank_at(parent, span, child);
  return record({.kind = Kind::content, .span = span, .owner = parent, .markup = std::move(child), .rank = rank})
      .markup.elements_.data();
}

// Neighbours that share a place in the schema's order make one edit, so that a long list costs one.
void Editor::insert_all_at(Node parent, std::uint32_t offset, Markup markup) {
  Edit* group = nullptr;
  for (Element& child : markup.elements_) {
    // Ranks 3, 3, 5 make two edits, the first with two elements.
    if (group && rank_at(parent, group->span, child) == group->rank) {
      group->markup.elements_.push_back(std::move(child));
    } else {
      insert_at(parent, offset, std::move(child));
      group = &edits_.back();
    }
  }
}

Element* Editor::insert_in_order(Node parent, Element child) {
  const Name wanted = child.ordering_name(parent.name());
  // Goes before the first source child that must follow it. Other insertions at that offset are
  // put in order by rank when rendering.
  for (const Node existing : parent.children()) {
    if (comes_after(parent.name(), ordering_name(parent.name(), existing), wanted)) {
      return insert_at(parent, existing.span().begin, std::move(child));
    }
  }
  return insert_at(parent, open(parent).end, std::move(child));
}

Element* Editor::put_child(Node parent, Element child) {
  const Name above = parent.name();
  const Name wanted = child.ordering_name(above);
  // Looks at added elements first and overwrites them in place, so that a pointer to the element
  // stays good. A source child comes next, even one already replaced or removed, whose edit is
  // then reused; failing both, the child is inserted.
  for (Edit* edit : edits_of(parent, Kind::content)) {
    for (Element& added : edit->markup.elements_) {
      if (is_alternative(above, added.ordering_name(above), wanted)) return &(added = std::move(child));
    }
  }
  for (const Node existing : parent.children()) {
    if (is_alternative(above, ordering_name(above, existing), wanted)) {
      replace(existing, std::move(child));
      return replacement_of(existing)->markup.elements_.data();
    }
  }
  return insert_in_order(parent, std::move(child));
}

void Editor::set_child(Target parent, Element child) {
  if (parent.added_) {
    parent.added_->set_child(std::move(child));
  } else if (parent.source_ && child) {
    put_child(parent.source_, std::move(child));
  }
}

void Editor::insert_child(Target parent, Markup children) {
  for (Element& child : children.elements_) {
    if (parent.added_) {
      parent.added_->insert_child(std::move(child));
    } else if (parent.source_) {
      insert_in_order(parent.source_, std::move(child));
    }
  }
}

Target Editor::ensure_child(Target parent, Name name) {
  Target child;
  if (parent.added_) {
    if (!parent.added_->child(name)) parent.added_->set_child(Element(name));
    child.added_ = parent.added_->child(name);
  } else if (parent.source_) {
    for (const Node existing : parent.source_.children(name)) {
      // A child that has been replaced or removed will not be written, so it cannot be the target.
      if (!replacement_of(existing)) return existing;
    }
    for (Edit* edit : edits_of(parent.source_, Kind::content)) {
      const auto added = std::ranges::find(edit->markup.elements_, name, &Element::name);
      if (added != edit->markup.elements_.end() && !child) child.added_ = &*added;
    }
    if (!child) child.added_ = put_child(parent.source_, Element(name));
  }
  return child;
}

template <class Matches>
void Editor::remove_children_if(Node parent, Matches matches) {
  if (!parent) return;
  // What is removed from an edit leaves nothing in its place, so that the others stay where targets point at them.
  for (Edit* edit : edits_of(parent, Kind::content)) {
    for (Element& added : edit->markup.elements_) {
      if (added && matches(added.ordering_name(parent.name()))) added = Element();
    }
  }
  for (const Node existing : parent.children()) {
    // A replaced child is passed over: its replacement was judged in the loop above, and a second
    // edit would discard it.
    if (matches(ordering_name(parent.name(), existing)) && !replacement_of(existing)) remove(existing);
  }
}

void Editor::remove_child(Target parent, Name name) {
  if (parent.added_) parent.added_->remove_child(name);
  remove_children_if(parent.source_, [&](Name child) { return child == name; });
}

void Editor::remove_alternatives(Target parent, Name name) {
  if (parent.added_) parent.added_->remove_alternatives(name);
  remove_children_if(parent.source_, [&](Name child) { return is_alternative(parent.source_.name(), child, name); });
}

void Editor::append_child(Target parent, Markup children) {
  if (parent.added_) {
    parent.added_->add(std::move(children));
  } else if (parent.source_ && !children.empty()) {
    insert_all_at(parent.source_, open(parent.source_).end, std::move(children));
  }
}

void Editor::prepend_child(Node parent, Markup children) {
  if (parent && !children.empty()) insert_all_at(parent, open(parent).begin, std::move(children));
}

void Editor::insert_after(Node sibling, Markup markup) {
  // The root has no parent, so nothing is put after it. The insertion survives a replacement of
  // the sibling, since it lies at the sibling's end.
  if (sibling.parent()) insert_all_at(sibling.parent(), sibling.span().end, std::move(markup));
}

Editor::Edit* Editor::replacement_of(Node node) {
  const auto found = replacements_.find(node.span().begin);
  return found == replacements_.end() ? nullptr : &edits_[found->second];
}

// An overwritten edit keeps its index and its entry under the owner, so one key must always come
// with the same owner.
void Editor::replace_once(std::uint32_t key, Edit edit) {
  if (const auto [earlier, is_first] = replacements_.try_emplace(key, edits_.size()); is_first) {
    record(std::move(edit));
  } else {
    edits_[earlier->second] = std::move(edit);
  }
}

void Editor::replace(Node node, Markup markup) {
  if (node) replace_once(node.span().begin, {Kind::content, node.span(), node.parent(), {}, std::move(markup)});
}

void Editor::replace_run(Node first, Node last, Markup markup) {
  if (first == last) return replace(first, std::move(markup));
  if (!first || !last) return;
  // Both ends are taken to be siblings: the first one's parent owns the edit.
  record({Kind::content, {first.span().begin, last.span().end}, first.parent(), {}, std::move(markup)});
}

void Editor::replace_content(Node element, Markup markup) {
  // Clearing an element that has no content would only open its tag.
  if (!element || (markup.empty() && element.is_self_closing())) return;
  // Keyed by the element's name, since the content's own offset is that of the first child.
  replace_once(element.span().begin + 1, {Kind::content, open(element), element, {}, std::move(markup)});
}

std::string Editor::render_span(Span span, std::vector<const Edit*> edits) const {
  // At one offset insertions come first, then the longest replacement, which swallows the others.
  std::ranges::stable_sort(edits, {}, [](const Edit* edit) {
    // The complement makes the larger end sort first: of 10 to 30 and 10 to 20 the first is
    // written, and the second then starts before the cursor. Edits that tie on everything keep the
    // order in which they came.
    return std::tuple(edit->span.begin, edit->span.begin != edit->span.end, ~edit->span.end, edit->rank);
  });
  const std::string_view source = document_.source();
  std::string out;
  out.reserve(span.end - span.begin);
  std::uint32_t cursor = span.begin;
  for (const Edit* edit : edits) {
    // Lies inside a replacement already written. With 10 to 20 replaced, an insertion at 12 is
    // dropped and one at 20 is kept.
    if (edit->span.begin < cursor) continue;
    out += source.substr(cursor, edit->span.begin - cursor);
    out += edit->text;
    if (!edit->markup.empty()) Renderer(edit->owner.bindings(), unprefixed_).write(out, edit->markup);
    cursor = edit->span.end;
  }
  out += source.substr(cursor, span.end - cursor);
  return out;
}

Element Editor::copy(Node element) const {
  if (!element.is_element()) return Element::copy_of(element);
  const Span span = element.span();
  std::vector<const Edit*> inside;
  // Picks edits whose owner starts within the element, itself included. An edit that replaces the
  // element belongs to its parent and is left out.
  for (auto at = by_owner_.lower_bound(span.begin); at != by_owner_.end() && at->first < span.end; ++at) {
    inside.push_back(&edits_[at->second]);
  }
  return Element::copy_with_text(element, render_span(span, std::move(inside)));
}

Element Editor::copy_with_bindings(Node element) const {
  Element made = copy(element);
  const auto in_scope = element.bindings();
  std::string declarations;
  // The element's own bindings come first and stand in its tag already; only the inherited ones
  // are added.
  for (const Binding& binding : std::span(in_scope).subspan(element.own_bindings().size())) {
    if (!binding.prefix.empty()) append_attribute(declarations, "xmlns:" + std::string(binding.prefix), binding.uri);
  }
  // No edit in the copy touches the bytes up to the end of the name, so the source offset holds in
  // the rendered text.
  made.text_.insert(name_end(element) - element.span().begin, declarations);
  // The prefixed ones are now declared in the text; a default namespace stays required.
  std::erase_if(made.required_, [](const auto& binding) { return !binding.prefix.empty(); });
  return made;
}

std::string Editor::render() const {
  std::vector<const Edit*> all;
  for (const Edit& edit : edits_) all.push_back(&edit);
  return render_span({0, static_cast<std::uint32_t>(document_.source().size())}, std::move(all));
}

}  // namespace korvelin::xml
