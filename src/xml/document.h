// A parsed XML text, read strictly: UTF-8, well-formed, namespace-aware, without a document type.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "support/result.h"
#include "xml/node.h"

namespace korvelin::xml {

inline constexpr std::size_t max_nodes = std::size_t{1} << 23;  // Also the limit on all attributes together.
inline constexpr std::size_t max_attributes_per_element = 1024;
inline constexpr std::size_t max_bindings_in_scope = 1024;

// Copies share the parsed tree.
class Document {
 public:
  // The text is not copied: it outlives the document, or `owner` keeps it alive. The error describes the fault.
  static Result<Document, std::string> parse(std::string_view source, std::shared_ptr<const void> owner = {});
  static Result<Document, std::string> parse_owned(std::string source);

  Node root() const;
  std::string_view source() const;

 private:
  explicit Document(std::shared_ptr<const Tree> tree);

  std::shared_ptr<const Tree> tree_;
};

}  // namespace korvelin::xml
