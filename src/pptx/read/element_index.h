// Finds the elements of a slide by the shape ids that its timing and its comments refer to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/element/element.h"
#include "support/hash.h"

namespace korvelin::pptx {

// `page` is a slide's key or the stem of a master's or layout's part; `shape_id` is taken as written.
std::string element_id_of(std::string_view page, std::string_view shape_id);
std::string group_id_of(std::string_view page, std::string_view shape_id);

// Most slides never ask, so the index is built at the first question.
class ElementIndex {
 public:
  ElementIndex(std::string_view page, Elements& elements) : page_(page), elements_(elements) {}

  // Of several elements with one id, the first.
  Shared<Element>* find(std::string_view shape_id);
  std::optional<std::string> find_group_id(std::string_view shape_id);

 private:
  void build();

  std::string_view page_;
  Elements& elements_;
  StringMap<std::size_t> positions_;
  StringSet group_ids_;
};

}  // namespace korvelin::pptx
