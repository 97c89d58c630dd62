// The click action of an element or of a run of text.
#pragma once

#include <cstdint>
#include <string>

#include "support/names.h"

namespace korvelin {

enum class HyperlinkKind : std::uint8_t { url, slide, jump, macro };
constexpr auto names(Tag<HyperlinkKind>) {
  using enum HyperlinkKind;
  return name_rows<HyperlinkKind>({{url, "url"}, {slide, "slide"}, {jump, "jump"}, {macro, "macro"}});
}

struct Hyperlink {
  HyperlinkKind kind = HyperlinkKind::url;
  // By kind: an address; a slide id; next, previous, first or last; a macro's name.
  std::string target;
  bool operator==(const Hyperlink&) const = default;
};

}  // namespace korvelin
