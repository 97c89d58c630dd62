/*
 * Turns `Element` trees into XML text and adds the namespace declarations that the text needs at
 * its place. `write_start_tag` settles the declarations before it writes any name, because
 * `write_name` looks prefixes up but declares none; `write_element` recurses and then restores the
 * scope. `scope_` is the stack of bindings these steps share. `known_` marks which lookups in it
 * are cached, so a change to the stack must clear it.
 */
#include "xml/renderer.h"

#include <ranges>
#include <utility>

#include "xml/escape.h"

namespace korvelin::xml {
namespace {

constexpr std::uint32_t bit_of(Ns ns) { return std::uint32_t{1} << std::to_underlying(ns); }
// A shift by 32 or more would be undefined, and `prefixes_` has 32 slots.
static_assert(namespaces.size() <= 32);

void append_declaration(std::string& out, std::string_view prefix, std::string_view uri) {
  out.append(prefix.empty() ? " xmlns" : " xmlns:").append(prefix).append("=\"");
  append_escaped_attribute(out, uri);
  out += '"';
}

}  // namespace

// Reverses the list, so that its first and nearest binding is found first from the back. The xml
// prefix is bound by the XML standard itself and needs no declaration.
Renderer::Renderer(const std::vector<Binding>& bindings, Ns unprefixed) : unprefixed_(unprefixed) {
  scope_.reserve(bindings.size() + 8);
  scope_.push_back({usual_prefix(Ns::xml), uri_of(Ns::xml)});
  for (const Binding& binding : bindings | std::views::reverse) scope_.push_back(binding);
}

void Renderer::write(std::string& out, const Markup& markup) {
  for (const Element& element : markup) write(out, element);
}

void Renderer::write(std::string& out, const Element& element) { write_element(out, element, true); }

// An attribute with an empty local name is a namespace declaration. A child's own declarations are
// taken off before its set joins its parent's. Copied markup adds nothing here, as `required_`
// lists its needs.
Renderer::NamespaceSet Renderer::undeclared_in(const Element& element, bool with_content) {
  if (element.kind_ != Element::Kind::element) return 0;
  NamespaceSet used = bit_of(element.ns_);
  NamespaceSet declared = bit_of(Ns::none);
  for (const auto& attribute : element.attributes_) (attribute.local.empty() ? declared : used) |= bit_of(attribute.ns);
  if (with_content) {
    for (const Element& child : element.children_) used |= undeclared_in(child, true);
  }
  return used & ~declared;
}

// Null means unbound, unlike a binding to an empty URI. The pointer leads into `scope_` and may
// dangle once that changes.
const std::string_view* Renderer::uri_for(std::string_view prefix) const {
  for (std::size_t i = scope_.size(); i-- > 0;) {
    if (scope_[i].prefix == prefix) return &scope_[i].uri;
  }
  return nullptr;
}

const std::string_view* Renderer::prefix_for(Ns ns) const {
  const auto index = std::to_underlying(ns);
  // The cached entry may be null: a missing prefix is remembered too.
  if (known_ & bit_of(ns)) return prefixes_[index];
  const bool may_be_default = usual_prefix(ns).empty() || ns == unprefixed_;
  prefixes_[index] = nullptr;
  for (std::size_t i = scope_.size(); i-- > 0;) {
    const auto& [prefix, uri] = scope_[i];
    // Comparing addresses rejects hidden bindings. With p bound to X and further in to Y,
    // `uri_for` gives the inner entry, so p is not offered for X.
    if (uri == uri_of(ns) && (!prefix.empty() || may_be_default) && uri_for(prefix) == &uri) {
      prefixes_[index] = &prefix;
      break;
    }
  }
  known_ |= bit_of(ns);
  return prefixes_[index];
}

void Renderer::bind(Binding binding) {
  scope_.push_back(binding);
  // The new binding may hide a cached prefix, and growth may move the entries that `prefixes_`
  // points to.
  known_ = 0;
}

void Renderer::declare(std::string& out, std::string_view prefix, std::string_view uri) {
  append_declaration(out, prefix, uri);
  bind({prefix, uri});
}

void Renderer::declare_if_missing(std::string& out, Ns ns) {
  if (ns == Ns::none || prefix_for(ns)) return;
  const std::string_view usual = usual_prefix(ns);
  if (!uri_for(usual)) return declare(out, usual, uri_of(ns));
  std::string prefix;
  // The usual prefix is taken, so numbers are tried: a1, then a2 if a1 is bound as well.
  for (int number = 1; prefix.empty() || uri_for(prefix); ++number) {
    prefix = std::string(usual.empty() ? "ns" : usual) + std::to_string(number);
  }
  // `scope_` keeps a view of the prefix, and list nodes stay put when more are added.
  declare(out, made_prefixes_.emplace_front(std::move(prefix)), uri_of(ns));
}

void Renderer::declare_required(std::string& out, const Element& element) {
  for (const auto& binding : element.required_) {
    const std::string_view uri = binding.uri();
    const std::string_view* bound = uri_for(binding.prefix);
    // An unbound prefix with an empty URI needs nothing, but an empty default is declared when an
    // outer default must be undone.
    if (bound ? *bound != uri : !uri.empty()) declare(out, binding.prefix, uri);
  }
}

void Renderer::write_name(std::string& out, Name name) const {
  const std::string_view* prefix = name.ns == Ns::none ? nullptr : prefix_for(name.ns);
  if (prefix && !prefix->empty()) out.append(*prefix).push_back(':');
  out += name.local;
}

void Renderer::write_start_tag(std::string& out, const Element& element, bool outermost) {
  for (const auto& attribute : element.attributes_) {
    // Bound first, so that the checks below do not declare the same again.
    if (attribute.local.empty()) bind({usual_prefix(attribute.ns), attribute.value});
  }
  declarations_.clear();
  declare_required(declarations_, element);
  // The outermost element declares for its whole content. Inner ones still check their own tag, as
  // a declaration in between may have hidden a prefix. Bit n is namespace n, so a set of 10 visits
  // 1 and 3, `p` and `r`.
  for (NamespaceSet left = undeclared_in(element, outermost), ns = 0; left != 0; left >>= 1, ++ns) {
    if (left & 1) declare_if_missing(declarations_, static_cast<Ns>(ns));
  }
  out += '<';
  write_name(out, element.name());
  out += declarations_;
  for (const auto& attribute : element.attributes_) {
    if (attribute.local.empty()) {
      append_declaration(out, usual_prefix(attribute.ns), attribute.value);
    } else {
      out += ' ';
      write_name(out, {attribute.ns, attribute.local});
      out += "=\"";
      append_escaped_attribute(out, attribute.value);
      out += '"';
    }
  }
}

void Renderer::write_element(std::string& out, const Element& element, bool outermost) {
  const std::size_t outer_scope = scope_.size();
  switch (element.kind_) {
    case Element::Kind::nothing:
      break;
    case Element::Kind::text:
      append_escaped_text(out, element.text_);
      break;
    case Element::Kind::copy: {
      // The text is ready markup that starts with a tag; the declarations go in between its name
      // and its attributes.
      const std::size_t name_end = element.text_.find_first_of(" \t\r\n/>");
      out.append(element.text_, 0, name_end);
      declare_required(out, element);
      out.append(element.text_, name_end);
      break;
    }
    case Element::Kind::element:
      write_start_tag(out, element, outermost);
      if (element.children_.empty()) {
        out += "/>";
        break;
      }
      out += '>';
      for (const Element& child : element.children_) write_element(out, child, false);
      out += "</";
      // Written before the scope is cut back, so it gets the prefix of the start tag.
      write_name(out, element.name());
      out += '>';
      break;
  }
  if (scope_.size() != outer_scope) {
    scope_.resize(outer_scope);
    known_ = 0;
  }
}

// Takes the usual prefixes as already bound, so the result can lack their declarations.
std::string to_string(const Markup& markup) {
  std::vector<Binding> usual;
  for (const auto& [prefix, uri] : namespaces) {
    if (!prefix.empty()) usual.push_back({prefix, uri});
  }
  std::string out;
  Renderer(usual).write(out, markup);
  return out;
}

// Starts with no binding but xml, so the root declares what the whole tree uses.
std::string to_part(const Element& root, std::string_view line_break) {
  std::string out = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
  out += line_break;
  Renderer({}).write(out, root);
  return out;
}

}  // namespace korvelin::xml
