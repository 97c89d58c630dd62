// Deals the characters of a text into the placeholders of a text picture.
#include <algorithm>

#include "support/unicode.h"
#include "support/utf.h"
#include "vba/runtime/format/picture.h"

namespace korvelin::vba {
namespace {

bool has_operator(PictureSection section, char32_t character) {
  return std::ranges::any_of(section, [&](const PictureToken& token) {
    return token.kind == PictureTokenKind::text_operator && token.character == character;
  });
}

}  // namespace

std::u16string format_text_picture(std::span<const PictureToken> tokens, std::u16string_view text) {
  const PictureSection section = picture_section(tokens, text.empty() ? 1 : 0);
  const std::u32string characters = to_utf32(to_utf8(text));
  const auto slots =
      static_cast<std::size_t>(std::ranges::count(section, PictureTokenKind::text_placeholder, &PictureToken::kind));

  // A short text is set to the right; after "!" it is set to the left, and a long one loses its beginning.
  std::u32string_view rest = characters;
  std::size_t empty_slots = 0;
  if (!has_operator(section, U'!')) {
    empty_slots = slots - std::min(slots, rest.size());
  } else if (slots > 0 && rest.size() > slots) {
    rest.remove_prefix(rest.size() - slots);
  }

  std::u32string laid_out;
  for (const PictureToken& token : section) {
    if (token.kind == PictureTokenKind::literal) laid_out += token.character;
    if (token.kind != PictureTokenKind::text_placeholder) continue;
    if (empty_slots == 0 && !rest.empty()) {
      laid_out += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    if (empty_slots > 0) --empty_slots;
    if (token.character == U'@') laid_out += U' ';
  }

  const std::string result = to_utf8(laid_out.append(rest));
  const bool upper = has_operator(section, U'>');
  if (upper == has_operator(section, U'<')) return to_utf16(result);
  return to_utf16(upper ? to_uppercase(result) : to_lowercase(result));
}

}  // namespace korvelin::vba
