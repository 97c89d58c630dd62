// Writes markup under the bindings in scope at one place; private to this folder.
#pragma once

#include <cstdint>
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
  const std::string* prefix_for(Ns ns) const;

 private:
  using NamespaceSet = std::uint32_t;

  static NamespaceSet undeclared_in(const Element& element, bool with_content);
  void write_name(std::string& out, Name name) const;
  const std::string* uri_for(std::string_view prefix) const;
  void declare(std::string& out, std::string prefix, std::string_view uri);
  void declare_required(std::string& out, const Element& element);
  void write_element(std::string& out, const Element& element, bool outermost);
  void write_start_tag(std::string& out, const Element& element, bool outermost);

  std::vector<Element::OwnedBinding> scope_;  // Innermost last.
  Ns unprefixed_;
};

}  // namespace korvelin::xml
