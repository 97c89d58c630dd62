// Writes markup under the bindings in scope at one place; private to this folder.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

#include "xml/markup.h"

namespace korvelin::xml {

class Renderer {
 public:
  // The bindings as `Node::bindings` lists them. A default binding serves only `unprefixed` and the namespaces that
  // have no usual prefix.
  explicit Renderer(const std::vector<Binding>& bindings, Ns unprefixed = Ns::none);

  // Each outermost element declares what it and its content use and the scope lacks.
  void write(std::string& out, const Markup& markup);
  void write(std::string& out, const Element& element);

  // Appends a declaration, unless the namespace already has a prefix.
  void declare_if_missing(std::string& out, Ns ns);
  // Null when the namespace is not bound.
  const std::string_view* prefix_for(Ns ns) const;

 private:
  using NamespaceSet = std::uint32_t;

  static NamespaceSet undeclared_in(const Element& element, bool with_content);
  void write_name(std::string& out, Name name) const;
  const std::string_view* uri_for(std::string_view prefix) const;
  void bind(Binding binding);
  void declare(std::string& out, std::string_view prefix, std::string_view uri);
  void declare_required(std::string& out, const Element& element);
  void write_element(std::string& out, const Element& element, bool outermost);
  void write_start_tag(std::string& out, const Element& element, bool outermost);

  // Innermost last. Views of what outlives the writing: the bindings given, the markup's own text, the usual
  // prefixes and the prefixes made up below; a save declares a great many, and copies would each allocate.
  std::vector<Binding> scope_;
  // The prefix of each namespace in `known_`, while the scope stays as it is: most names are written under a scope
  // that their start tag leaves unchanged.
  mutable std::array<const std::string_view*, 32> prefixes_{};
  mutable NamespaceSet known_ = 0;
  std::forward_list<std::string> made_prefixes_;
  std::string declarations_;  // Of the start tag being written.
  Ns unprefixed_;
};

}  // namespace korvelin::xml
