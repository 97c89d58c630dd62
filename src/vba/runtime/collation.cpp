#include "vba/runtime/collation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/ascii.h"
#include "support/unicode.h"
#include "support/utf.h"

namespace korvelin::vba {
namespace {

// Digits and alphabets have bands of their own among the code points. Their weights are even and those of all other
// characters odd, so that the two never collide.
constexpr char32_t digit_band = 256;
constexpr char32_t latin_band = 512;
constexpr char32_t russian_band = 1024;
constexpr char32_t dotless_i_place = 131'377;
constexpr char32_t sigma_place = 197'571;

constexpr std::u32string_view russian_alphabet = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr char32_t combining_dot_above = U'\u0307';

enum Accent : char { no_accent, acute, grave, dots };

// Characters that weigh as one or two plain letters.
struct Spelling {
  char32_t character;
  std::u32string_view letters;
  Accent accent = no_accent;
};

constexpr Spelling spellings[] = {
    {U'à', U"a", grave}, {U'á', U"a", acute}, {U'ä', U"a", dots},  {U'è', U"e", grave}, {U'é', U"e", acute},
    {U'ì', U"i", grave}, {U'í', U"i", acute}, {U'İ', U"i", dots},  {U'ò', U"o", grave}, {U'ó', U"o", acute},
    {U'ö', U"o", dots},  {U'ù', U"u", grave}, {U'ú', U"u", acute}, {U'ü', U"u", dots},  {U'ß', U"ss"},
    {U'ﬀ', U"ff"},       {U'ﬁ', U"fi"},       {U'ﬂ', U"fl"},
};

char32_t primary_weight(char32_t lower) {
  if (lower >= U'a' && lower <= U'z') return 2 * (latin_band + (lower - U'a'));
  if (is_ascii_digit(lower)) return 2 * (digit_band + (lower - U'0'));
  if (lower == U'ı') return 2 * dotless_i_place;
  if (lower == U'σ' || lower == U'ς') return 2 * sigma_place;
  const std::size_t place = russian_alphabet.find(lower);
  return place == std::u32string_view::npos ? 2 * lower + 1 : 2 * (russian_band + static_cast<char32_t>(place));
}

const Spelling* find_spelling(char32_t lower) {
  if (lower < U'ß') return nullptr;
  for (const Spelling& spelling : spellings) {
    if (spelling.character == lower) return &spelling;
  }
  return nullptr;
}

struct CollationKey {
  std::u32string primary;
  std::string accents;                                       // One for each primary weight.
  std::vector<std::pair<std::size_t, char32_t>> ignorables;  // Each after so many primary weights.

  explicit CollationKey(std::u16string_view text) {
    for (std::size_t at = 0; at < text.size();) add(single_lowercase(next_code_point(text, at)));
  }

  void add(char32_t lower) {
    if (lower == U'\'' || lower == U'-') {
      ignorables.emplace_back(primary.size(), lower);
    } else if (lower == combining_dot_above && primary.ends_with(primary_weight(U'i'))) {
      accents.back() = dots;
    } else if (const Spelling* spelling = find_spelling(lower)) {
      for (const char32_t letter : spelling->letters) weigh(letter, spelling->accent);
    } else {
      weigh(lower, no_accent);
    }
  }

  void weigh(char32_t lower, Accent accent) {
    primary += primary_weight(lower);
    accents += accent;
  }

  auto operator<=>(const CollationKey&) const = default;
};

}  // namespace

std::strong_ordering compare_texts(std::u16string_view left, std::u16string_view right, CompareMode mode) {
  return mode == CompareMode::binary ? left <=> right : CollationKey(left) <=> CollationKey(right);
}

std::size_t hash_text(std::u16string_view text, CompareMode mode) {
  if (mode == CompareMode::binary) return std::hash<std::u16string_view>()(text);
  return std::hash<std::u32string>()(CollationKey(text).primary);
}

}  // namespace korvelin::vba
