/*
 * Builds and changes trees of markup that own their strings, and turns source nodes into such
 * trees. A node comes in either as verbatim text with the inherited bindings that text may need,
 * or taken apart into attributes and children that can be changed. Children are placed and
 * replaced by schema order, under the name that `ordering_name` gives them. Elements that are
 * nothing are dropped before they reach a list, so the other code need not expect them there.
 */
#include "xml/markup.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "xml/characters.h"
#include "xml/child_order.h"
#include "xml/document.h"

namespace korvelin::xml {
namespace {

// Errs towards yes, which costs a needless declaration at worst. Markup compatibility names prefixes in values.
bool may_use_prefix(std::string_view text, std::string_view prefix) {
  // A default namespace applies to names that carry no prefix, so there is nothing to search for.
  if (prefix.empty()) return true;
  const bool lists_prefixes = text.contains("Requires=") || text.contains("Ignorable=");
  // Starting at 1 and stopping short of the end keeps both neighbours readable. In `<a:ln>` the
  // prefix `a` matches at 1, between `<` and `:`; in `<ba:ln>` the `a` follows a `b` and does not
  // count.
  for (auto at = text.find(prefix, 1); at != text.npos && at + prefix.size() < text.size();
       at = text.find(prefix, at + 1)) {
    const char before = text[at - 1];
    const char after = text[at + prefix.size()];
    if (after == ':' && (before == '<' || is_of_class(before, white_space))) return true;
    // In `Ignorable="w14 wp14"` the first prefix stands between a quote and a blank, the second
    // between a blank and a quote.
    constexpr std::string_view delimiters = "\"' ";
    if (lists_prefixes && delimiters.contains(before) && delimiters.contains(after)) return true;
  }
  return false;
}

std::string_view prefix_in(std::string_view qualified_name) {
  const auto colon = qualified_name.find(':');
  return qualified_name.substr(0, colon == qualified_name.npos ? 0 : colon);
}

Binding binding_of(Node node, std::string_view qualified_name) {
  const auto bindings = node.bindings();
  // An element's own bindings come ahead of the inherited ones, so the first match is the
  // innermost declaration. A name without a colon looks up the empty prefix.
  const auto found = std::ranges::find(bindings, prefix_in(qualified_name), &Binding::prefix);
  return found == bindings.end() ? Binding{} : *found;
}

}  // namespace

Markup::Markup() = default;

Markup::Markup(Element only) { *this += std::move(only); }

Markup::Markup(std::initializer_list<Element> elements) : Markup(std::vector<Element>(elements)) {}

Markup::Markup(std::vector<Element> elements) : elements_(std::move(elements)) {
  std::erase_if(elements_, [](const Element& element) { return !element; });
}

Markup& Markup::operator+=(Element more) {
  if (more) elements_.push_back(std::move(more));
  return *this;
}

Markup& Markup::operator+=(Markup more) {
  // Takes over the other vector only when this one has less room. A buffer that `reserve_children`
  // has already set aside is kept, and the elements are moved into it.
  if (elements_.empty() && elements_.capacity() < more.elements_.size()) {
    elements_ = std::move(more.elements_);
  } else {
    elements_.insert(elements_.end(), std::make_move_iterator(more.elements_.begin()),
                     std::make_move_iterator(more.elements_.end()));
  }
  return *this;
}

bool Markup::empty() const { return elements_.empty(); }

std::vector<Element>::const_iterator Markup::begin() const { return elements_.begin(); }

std::vector<Element>::const_iterator Markup::end() const { return elements_.end(); }

bool Markup::operator==(const Markup&) const = default;

Element::Element(Name name, std::initializer_list<Attribute> attributes)
    : kind_(Kind::element), ns_(name.ns), local_(name.local) {
  attributes_.reserve(attributes.size());
  for (const auto& [attribute, value] : attributes) {
    if (value.text()) attributes_.push_back({attribute.ns, std::string(attribute.local), *value.text()});
  }
}

Element Element::text(std::string_view characters) {
  Element made;
  made.kind_ = Kind::text;
  made.text_ = characters;
  return made;
}

void Element::require(const Binding& binding) {
  const Ns ns = namespace_of(binding.uri);
  OwnedBinding owned{std::string(binding.prefix), ns, ns == Ns::other ? std::string(binding.uri) : std::string()};
  // The same binding can be asked for twice, as when a foreign element declares its own prefix:
  // `from` requires it for the name and again for the declaration.
  if (std::ranges::count(required_, owned) == 0) required_.push_back(std::move(owned));
}

// A name in a namespace that has no `Ns` keeps the prefix it was written with.
void Element::adopt(Node source, const SourceAttribute& attribute) {
  Name name = attribute.name;
  if (name.ns == Ns::other) {
    // Both ends point into the same source text: the start comes from the attribute's offset
    // within the element, the end from where its local name ends. For `x:id="5"` this gives
    // `x:id`, whose prefix then finds its binding.
    const char* const written = source.source().data() + (attribute.span.begin - source.span().begin);
    name = {Ns::none, {written, name.local.data() + name.local.size()}};
    require(binding_of(source, name.local));
  }
  attributes_.push_back({name.ns, std::string(name.local), std::string(attribute.value)});
}

Element Element::from(Node source) {
  if (!source.is_element()) return {};
  const bool foreign = source.ns() == Ns::other;
  Element made(foreign ? Name{Ns::none, source.qualified_name()} : source.name());
  if (foreign) made.require(binding_of(source, source.qualified_name()));
  for (const Binding& binding : source.own_bindings()) made.require(binding);
  for (const SourceAttribute& attribute : source.attributes()) made.adopt(source, attribute);
  for (const Node child : source.children()) made.children_ += copy_of(child);
  return made;
}

Element Element::copy_of(Node source) {
  if (!source) return {};
  return source.is_element() ? copy_with_text(source, std::string(source.source())) : text(source.text());
}

Element Element::copy_with_text(Node source, std::string text) {
  // The copy is known by the name that decides its place under its parent, which may differ from
  // the name in its text. `rename_copy` relies on that difference.
  Element made(xml::ordering_name(source.parent().name(), source));
  made.kind_ = Kind::copy;
  made.text_ = std::move(text);
  const auto in_scope = source.bindings();
  // The element's own declarations are already in the copied text, so only the inherited ones have
  // to be carried along. They are tested against the text passed in, not against the source.
  const auto inherited = std::span(in_scope).subspan(source.own_bindings().size());
  for (std::size_t i = 0; i < inherited.size(); ++i) {
    if (!may_use_prefix(made.text_, inherited[i].prefix)) continue;
    // Room for all that may follow, rather than a growing list.
    if (made.required_.empty()) made.required_.reserve(inherited.size() - i);
    made.require(inherited[i]);
  }
  return made;
}

Element Element::deep_copy(Node source) {
  if (!source.is_element() || source.ns() == Ns::other) return copy_of(source);
  Element made(source.name());
  auto attributes = source.attributes();
  // Attributes and declarations come as two separate lists. Comparing their positions in the
  // source merges them: with `w="1" xmlns:a="…" cap="sq"`, `w` is adopted ahead of the
  // declaration, and `cap` by the last call, whose position is the element's end.
  const auto adopt_before = [&](const char* position) {
    for (; !attributes.empty() && attributes[0].name.local.data() < position; attributes = attributes.subspan(1)) {
      made.adopt(source, attributes[0]);
    }
  };
  for (const Binding& binding : source.own_bindings()) {
    adopt_before(binding.prefix.data());
    const Ns ns = namespace_of(binding.uri);
    // A usual prefix becomes an attribute with an empty local name, which keeps its place among
    // the others. Any other declaration is kept as a required binding.
    if (ns != Ns::other && ns != Ns::none && binding.prefix == usual_prefix(ns)) {
      made.attributes_.push_back({ns, "", std::string(binding.uri)});
    } else {
      made.require(binding);
    }
  }
  adopt_before(source.source().data() + source.source().size());
  for (const Node child : source.content()) made.children_ += deep_copy(child);
  // `<b></b>` has no content but is not self-closing; the empty text makes it keep its end tag.
  if (made.children_.empty() && !source.is_self_closing()) made.children_ += text("");
  return made;
}

Element& Element::rename(Name name) {
  // This has to run before the fields change, since it compares the text with the old name.
  if (kind_ == Kind::copy) rename_copy(name);
  ns_ = name.ns;
  local_ = name.local;
  return *this;
}

// A copy keeps its prefix, and so takes a name of its own namespace only. One that is known by another name than its
// own, as alternate content is by that of its content, keeps its text.
void Element::rename_copy(Name name) {
  // Finds the local part of the qualified name at `start`. For `<a:ln w="1">` and 1, the name ends
  // at 5 and the colon is at 2, giving offset 3 and size 2. A colon beyond the name's end, as in
  // `<ln r:id="1">`, is ignored.
  const auto local_name = [&](std::size_t start) {
    const std::size_t end = text_.find_first_of(" \t\r\n/>", start);
    const std::size_t colon = text_.find(':', start);
    const std::size_t begin = colon < end ? colon + 1 : start;
    return std::pair(begin, end - begin);
  };
  const auto [begin, size] = local_name(1);
  if (name.ns != ns_ || std::string_view(text_).substr(begin, size) != local_) return;
  // The end tag lies behind the start tag, so changing it first leaves `begin` and `size` valid.
  if (!text_.ends_with("/>")) {
    const auto [end_begin, end_size] = local_name(text_.rfind("</") + 2);
    text_.replace(end_begin, end_size, name.local);
  }
  text_.replace(begin, size, name.local);
}

Element& Element::set(AttributeName name, Value value) {
  const auto found = std::ranges::find_if(
      attributes_, [&](const OwnedAttribute& attribute) { return Name{attribute.ns, attribute.local} == name; });
  if (found == attributes_.end()) {
    if (value.text()) attributes_.push_back({name.ns, std::string(name.local), *value.text()});
  } else if (value.text()) {
    found->value = *value.text();
  } else {
    attributes_.erase(found);
  }
  return *this;
}

std::optional<std::string_view> Element::attribute(AttributeName name) const {
  for (const OwnedAttribute& attribute : attributes_) {
    if (Name{attribute.ns, attribute.local} == name) return attribute.value;
  }
  return std::nullopt;
}

Name Element::ordering_name(Name parent) const {
  if (name() == mc::AlternateContent) {
    for (const Element& branch : children_) {
      // The first branch whose leading child has a slot under `parent` decides. Empty branches are
      // passed over, and without a match the element goes by its own name.
      if (branch.children_.empty()) continue;
      if (const Name first = branch.children_.begin()->name(); slot_of(parent, first)) return first;
    }
  }
  return name();
}

Element& Element::add(Element child) {
  children_ += std::move(child);
  return *this;
}

Element& Element::add(Markup children) {
  children_ += std::move(children);
  return *this;
}

Element& Element::reserve_children(std::size_t count) {
  children_.elements_.reserve(children_.elements_.size() + count);
  return *this;
}

Element& Element::insert_child(Element child) {
  if (!child) return *this;
  auto& children = children_.elements_;
  // Stops at the first child that belongs behind the new one, so children of equal place stay in
  // the order they were added. The new child is moved only after the search has read its name.
  const auto follower = std::ranges::find_if(children, [&](const Element& existing) {
    return comes_after(name(), existing.ordering_name(name()), child.ordering_name(name()));
  });
  children.insert(follower, std::move(child));
  return *this;
}

Element& Element::set_child(Element child) {
  if (!child) return *this;
  for (Element& existing : children_.elements_) {
    // The first match gives up its position to the new child; later matches stay, unless
    // `remove_alternatives` is called beforehand.
    if (is_alternative(name(), existing.ordering_name(name()), child.ordering_name(name()))) {
      existing = std::move(child);
      return *this;
    }
  }
  return insert_child(std::move(child));
}

Element& Element::remove_child(Name unwanted) {
  // Compares the element's own name, so alternate content built here is not matched by what it
  // holds, as it can be in `remove_alternatives`.
  std::erase_if(children_.elements_, [&](const Element& child) { return child.name() == unwanted; });
  return *this;
}

Element& Element::remove_alternatives(Name unwanted) {
  std::erase_if(children_.elements_,
                [&](const Element& child) { return is_alternative(name(), child.ordering_name(name()), unwanted); });
  return *this;
}

Element* Element::child(Name wanted) { return const_cast<Element*>(std::as_const(*this).child(wanted)); }

const Element* Element::child(Name wanted) const {
  // The pointer leads into the child vector, so adding or removing children may invalidate it.
  const auto found = std::ranges::find(children_.elements_, wanted, &Element::name);
  return found == children_.elements_.end() ? nullptr : &*found;
}

Element wrap(Name name, Markup children) { return children.empty() ? Element() : element(name, std::move(children)); }

Element val_element(Name name, Value value) {
  return value.text() ? element(name, {{"val", std::move(value)}}) : Element();
}

Element text_element(Name name, std::string_view text) { return element(name, Element::text(text)); }

Markup literal(std::string_view markup) {
  std::string text = "<literal";
  // The wrapper declares the usual prefixes so that the fragment can use them without declaring
  // any itself.
  for (const auto& [prefix, uri] : namespaces) {
    if (!prefix.empty()) text.append(" xmlns:").append(prefix).append("=\"").append(uri).append("\"");
  }
  const auto document = Document::parse_owned(std::move(text.append(">").append(markup).append("</literal>")));
  Markup made;
  if (!document) return made;
  // The results own their strings, so they outlive the parsed document. Walking `content` rather
  // than `children` keeps the text between elements.
  for (const Node node : document->root().content()) made += Element::deep_copy(node);
  return made;
}

}  // namespace korvelin::xml
