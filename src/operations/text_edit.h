// How the parameters of a request that types say where it types, so that a request sent against an older text can be
// carried over to the current one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "json/value.h"
#include "operations/params.h"
#include "support/saturating.h"

namespace korvelin {

// In UTF-16 code units of the element's text.
struct TypedSplice {
  std::uint64_t position = 0;
  std::uint64_t removed = 0;
  std::string_view inserted;

  std::uint64_t end() const { return saturating_add(position, removed); }
};

// Each answers none when the parameters are not those of a plain splice in the text of one element.
struct TextEdit {
  std::optional<std::string_view> (*element)(const Params& params);
  // The splice that the parameters make in `base`, the text that their author saw.
  std::optional<TypedSplice> (*splice)(const Params& params, std::string_view base);
  // Whether `splice` needs no `base`, so that what a request typed is known from its parameters alone.
  bool splice_is_sent;
  // The parameters, with their splice replaced by `moved`, a splice in `current`.
  std::optional<json::Value> (*with_splice)(const Params& params, const TypedSplice& moved, std::string_view current);
};

// Of "text_splice" and of "element_update", which types when it sets nothing but the text.
extern const TextEdit text_splice_edit, element_update_edit;

}  // namespace korvelin
